#include "engine/graphics/FrameComposer.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/ImmediateLines.h"
#include "engine/graphics/OverlayDrawer.h"
#include "engine/graphics/SpriteRenderer.h"

namespace Engine {
namespace {

struct Queued {
  const SpriteRenderer* renderer;
  float z;
  size_t order;
};

}  // namespace

void FrameComposer::ComposeWorld(World& world, Vector2 screenSize, DrawList& list) {
  Camera* camera = Camera::Main();
  list.Clear(camera ? camera->mBackgroundColor : Color::Black());
  if (!camera) return;
  std::vector<Queued> queue;
  world.ForEachObject([&](Object& object) {
    if (!object.IsShownInHierarchy()) return;
    for (SpriteRenderer* renderer : object.GetComponents<SpriteRenderer>()) {
      if (renderer->IsVisible()) queue.push_back({renderer, object.GetPosition().z, queue.size()});
    }
  });
  std::stable_sort(queue.begin(), queue.end(), [](const Queued& a, const Queued& b) {
    if (a.renderer->mSortingOrder != b.renderer->mSortingOrder) return a.renderer->mSortingOrder < b.renderer->mSortingOrder;
    if (a.z != b.z) return a.z > b.z;
    return a.order < b.order;
  });
  for (const Queued& q : queue) {
    const Rect bounds = q.renderer->GetBounds();
    const Vector3 lo = camera->WorldToScreenPoint({bounds.x, bounds.y, 0});
    const Vector3 hi = camera->WorldToScreenPoint({bounds.xMax(), bounds.yMax(), 0});
    const Rect target{lo.x, screenSize.y - hi.y, hi.x - lo.x, hi.y - lo.y};
    if (target.xMax() < 0 || target.yMax() < 0 || target.x > screenSize.x || target.y > screenSize.y) continue;
    const Vector3 scale = q.renderer->GetObject()->GetWorldScale();
    DrawQuad quad{q.renderer->mSprite->GetTexture(), q.renderer->mSprite->Region(), target, q.renderer->mColor};
    quad.flipX = q.renderer->mFlipX != (scale.x < 0);
    quad.flipY = q.renderer->mFlipY != (scale.y < 0);
    list.Add(quad);
  }
}

void FrameComposer::ComposeOverlay(World& world, Vector2 screenSize, DrawList& list) {
  for (const auto& line : ImmediateLines::Pending()) {
    list.Add(DrawLine{line.from.x * screenSize.x, (1 - line.from.y) * screenSize.y, line.to.x * screenSize.x,
                      (1 - line.to.y) * screenSize.y, line.color, line.invert});
  }
  ImmediateLines::Clear();
  std::vector<OverlayDrawer*> overlays;
  world.ForEachObject([&](Object& object) {
    for (size_t i = 0; i < object.GetComponentCount(); ++i) {
      if (auto* overlay = dynamic_cast<OverlayDrawer*>(object.GetComponentAt(i)); overlay && overlay->IsOverlayVisible()) {
        overlays.push_back(overlay);
      }
    }
  });
  std::stable_sort(overlays.begin(), overlays.end(), [](const OverlayDrawer* a, const OverlayDrawer* b) {
    return a->OverlaySortingOrder() < b->OverlaySortingOrder();
  });
  for (OverlayDrawer* overlay : overlays) overlay->DrawOverlay(list, screenSize);
}

void FrameComposer::ComposeAll(World& world, Vector2 screenSize, DrawList& list) {
  ComposeWorld(world, screenSize, list);
  ComposeOverlay(world, screenSize, list);
}

}  // namespace Engine
