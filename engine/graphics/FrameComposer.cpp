/*
 * Collects what is visible in the world and writes it to a draw list in painting order, turning
 * y-up coordinates into the list's y-down pixels. The world step clears the list, so it must run
 * before the overlay step, which only appends. Sprites pass through a sorted queue, off-screen
 * culling, an optional clip and the scroll split. The overlay step then empties the shared buffer
 * of immediate lines and lets each visible overlay draw itself.
 */
#include "engine/graphics/FrameComposer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/ImmediateLines.h"
#include "engine/graphics/OverlayDrawer.h"
#include "engine/graphics/SpriteRenderer.h"

namespace Engine {
namespace {

// One visible renderer waiting to be sorted; `order` is its place in the walk over the world and
// settles ties.
struct Queued {
  const SpriteRenderer* renderer;
  float z;
  size_t order;
};

// A picture scrolled by a fraction of itself wraps round: the part pushed
// out on one side comes back on the other, so up to four pieces are drawn.
void AddScrolled(DrawList& list, const DrawQuad& quad, float scrollX, float scrollY) {
  // Rounding down rather than towards zero makes negative scrolls wrap too: -0.25 becomes 0.75.
  auto fraction = [](float v) { return v - std::floor(v); };
  const float fx = fraction(scrollX), fy = fraction(scrollY);
  if (fx == 0 && fy == 0) {
    list.Add(quad);
    return;
  }
  const RectInt& src = quad.source;
  // Rounding can reach the full width (0.999 of 100 columns gives 100), which the remainder turns
  // back to 0. The max avoids a remainder by zero for an empty source.
  const int cutX = static_cast<int>(std::lround(fx * static_cast<float>(src.width))) % std::max(1, src.width);
  const int cutY = static_cast<int>(std::lround(fy * static_cast<float>(src.height))) % std::max(1, src.height);
  // Source columns [cutX, width) come first (left), then [0, cutX); rows
  // [cutY, height) at the bottom, then [0, cutY) above them.
  struct Span {
    int from, length;
  };
  // With a width of 100 and a scroll of 0.25 the cut is 25: columns 25 to 99 fill the left three
  // quarters and columns 0 to 24 the rest.
  const Span columns[2] = {{cutX, src.width - cutX}, {0, cutX}};
  const Span rows[2] = {{cutY, src.height - cutY}, {0, cutY}};
  float targetLeft = quad.target.x;
  for (const Span& column : columns) {
    // An unscrolled axis has an empty second span. An empty source has only empty spans, so the
    // division by its width is never reached.
    if (column.length <= 0) continue;
    const float width = quad.target.width * static_cast<float>(column.length) / static_cast<float>(src.width);
    float targetBottom = quad.target.yMax();  // screen y grows downwards
    for (const Span& row : rows) {
      if (row.length <= 0) continue;
      const float height = quad.target.height * static_cast<float>(row.length) / static_cast<float>(src.height);
      DrawQuad piece = quad;
      piece.source = {src.x + column.from, src.y + row.from, column.length, row.length};
      piece.target = {targetLeft, targetBottom - height, width, height};
      list.Add(piece);
      targetBottom -= height;
    }
    targetLeft += width;
  }
}

}  // namespace

void FrameComposer::ComposeWorld(World& world, Vector2 screenSize, DrawList& list) {
  Camera* camera = Camera::Main();
  // Without a camera the list is still cleared, to black, and gets no sprites.
  list.Clear(camera ? camera->mBackgroundColor : Color::Black());
  if (!camera) return;
  std::vector<Queued> queue;
  world.ForEachObject([&](Object& object) {
    if (!object.IsShownInHierarchy()) return;
    for (SpriteRenderer* renderer : object.GetComponents<SpriteRenderer>()) {
      // IsVisible also guarantees a sprite, which the drawing loop below dereferences without a
      // test.
      if (renderer->IsVisible()) queue.push_back({renderer, object.GetPosition().z, queue.size()});
    }
  });
  // Painting goes back to front: lower sorting order first, then larger z, then walk order.
  std::stable_sort(queue.begin(), queue.end(), [](const Queued& a, const Queued& b) {
    if (a.renderer->mSortingOrder != b.renderer->mSortingOrder) return a.renderer->mSortingOrder < b.renderer->mSortingOrder;
    if (a.z != b.z) return a.z > b.z;
    return a.order < b.order;
  });
  for (const Queued& q : queue) {
    const Rect bounds = q.renderer->GetBounds();
    const Vector3 lo = camera->WorldToScreenPoint({bounds.x, bounds.y, 0});
    const Vector3 hi = camera->WorldToScreenPoint({bounds.xMax(), bounds.yMax(), 0});
    // The top edge in y-down pixels comes from the upper corner: on a 1024 pixel screen a sprite
    // from y 100 to 300 gets top 724 and height 200.
    const Rect target{lo.x, screenSize.y - hi.y, hi.x - lo.x, hi.y - lo.y};
    if (target.xMax() < 0 || target.yMax() < 0 || target.x > screenSize.x || target.y > screenSize.y) continue;
    const Vector3 scale = q.renderer->GetObject()->GetWorldScale();
    DrawQuad quad{q.renderer->mSprite->GetTexture(), q.renderer->mSprite->Region(), target, q.renderer->mColor};
    // Bounds always have a positive size, so the mirroring of a negative scale has to be carried
    // by the flip; a flip and a negative scale cancel out.
    quad.flipX = q.renderer->mFlipX != (scale.x < 0);
    quad.flipY = q.renderer->mFlipY != (scale.y < 0);
    // The sign turns because the list's y axis points down.
    quad.angleDegrees = -q.renderer->mAngleDegrees;
    // "_ClipLeft" alone switches clipping on; the other sides default to the screen's edges.
    const bool clipped = q.renderer->HasMaterialFloat("_ClipLeft");
    if (clipped) {
      const float left = q.renderer->GetMaterialFloat("_ClipLeft"), right = q.renderer->GetMaterialFloat("_ClipRight", 1);
      const float top = q.renderer->GetMaterialFloat("_ClipTop", 1), bottom = q.renderer->GetMaterialFloat("_ClipBottom");
      list.Add(DrawClip{true, {left * screenSize.x, (1 - top) * screenSize.y, (right - left) * screenSize.x,
                               (top - bottom) * screenSize.y}});
    }
    AddScrolled(list, quad, q.renderer->GetMaterialFloat("_ScrollX"), q.renderer->GetMaterialFloat("_ScrollY"));
    // Ends the clip so that the sprites after this one are not cut by it.
    if (clipped) list.Add(DrawClip{false, {}});
  }
}

void FrameComposer::ComposeOverlay(World& world, Vector2 screenSize, DrawList& list) {
  for (const auto& line : ImmediateLines::Pending()) {
    list.Add(DrawLine{line.from.x * screenSize.x, (1 - line.from.y) * screenSize.y, line.to.x * screenSize.x,
                      (1 - line.to.y) * screenSize.y, line.color, line.invert});
  }
  // The lines are now in the list; composing again in the same frame must not add them twice.
  ImmediateLines::Clear();
  std::vector<OverlayDrawer*> overlays;
  world.ForEachObject([&](Object& object) {
    for (size_t i = 0; i < object.GetComponentCount(); ++i) {
      // OverlayDrawer is not a Component, so only a dynamic cast can tell which components
      // implement it.
      if (auto* overlay = dynamic_cast<OverlayDrawer*>(object.GetComponentAt(i)); overlay && overlay->IsOverlayVisible()) {
        overlays.push_back(overlay);
      }
    }
  });
  // Overlays of equal order keep the walk order, the later one on top.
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
