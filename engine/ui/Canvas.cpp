/*
 * Converts between canvas units and screen pixels, and walks the object tree both to draw it and
 * to find the graphics under a point. Both uses share Walk, so hidden objects and masks count
 * alike in them: drawing turns each clip change into a DrawClip, while hit testing checks the
 * point against the clip handed to each visit.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <functional>

#include "engine/core/Object.h"
#include "engine/core/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {

// Rectangles that don't meet give size 0, not a negative one: x ranges 0 to 10 and 20 to 30 give
// x0 = 20, x1 = 10 and width 0.
Rect Intersect(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Depth first over the shown subtree, with the clip rectangle (canvas
// units) that applies to each object.
void Walk(Object& object, const Rect& clip, bool clipped,
          const std::function<void(Object&, const Rect&, bool)>& visit,
          const std::function<void(const Rect&, bool)>& clipChanged) {
  if (!object.IsShownSelf()) return;
  Rect inner = clip;
  bool innerClipped = clipped;
  bool masked = false;
  auto* mask = object.GetComponent<RectMask2D>();
  auto* rect = object.GetComponent<RectTransform>();
  if (mask && mask->IsEnabled() && rect) {
    // The outermost mask is taken as it is, without cutting it to the canvas; nested masks can
    // only shrink the area.
    inner = clipped ? Intersect(clip, rect->GetCanvasRect()) : rect->GetCanvasRect();
    innerClipped = true;
    masked = true;
    clipChanged(inner, true);
  }
  visit(object, inner, innerClipped);
  for (size_t i = 0; i < object.GetChildCount(); ++i) {
    Walk(*object.GetChild(i), inner, innerClipped, visit, clipChanged);
  }
  // Puts the parent's clip back before the next sibling is visited; after an outermost mask this
  // turns clipping off.
  if (masked) clipChanged(clip, clipped);
}

}  // namespace

float Canvas::GetScaleFactor() const {
  const auto* scaler = GetObject()->GetComponent<CanvasScaler>();
  const float scale = scaler ? scaler->ScaleFactorFor({Screen::Width(), Screen::Height()}) : 1.0f;
  // Other functions here divide by the scale, so zero or less falls back to 1.
  return scale > 0 ? scale : 1.0f;
}

Rect Canvas::GetRect() const {
  const float scale = GetScaleFactor();
  return {0, 0, Screen::Width() / scale, Screen::Height() / scale};
}

Rect Canvas::ToScreen(const Rect& r) const {
  const float scale = GetScaleFactor();
  // The y axis flips, so the top edge comes from yMax: at scale 2 on a 960 pixel high screen, y
  // 100 and height 50 give top 960 - 300 = 660 and height 100.
  return {r.x * scale, Screen::Height() - r.yMax() * scale, r.width * scale, r.height * scale};
}

Vector2 Canvas::ScreenToCanvas(Vector2 screen) const {
  const float scale = GetScaleFactor();
  return {screen.x / scale, screen.y / scale};
}

bool Canvas::IsOverlayVisible() const { return IsEnabled() && GetObject()->IsShownInHierarchy(); }

void Canvas::DrawOverlay(DrawList& list, Vector2) {
  const float scale = GetScaleFactor();
  Walk(
      *GetObject(), GetRect(), false,
      [&](Object& object, const Rect&, bool) {
        for (Graphic* graphic : object.GetComponents<Graphic>()) {
          if (!graphic->IsEnabled()) continue;
          if (auto* rect = object.GetComponent<RectTransform>()) {
            graphic->Draw(list, ToScreen(rect->GetCanvasRect()), scale);
          }
        }
      },
      [&](const Rect& clip, bool enabled) { list.Add(DrawClip{enabled, ToScreen(clip)}); });
}

std::vector<Graphic*> Canvas::RaycastGraphics(Vector2 screenPoint) const {
  std::vector<Graphic*> hits;
  if (!IsOverlayVisible()) return hits;
  const Vector2 p = ScreenToCanvas(screenPoint);
  Walk(
      *GetObject(), GetRect(), false,
      [&](Object& object, const Rect& clip, bool clipped) {
        if (clipped && !clip.Contains(p.x, p.y)) return;
        for (Graphic* graphic : object.GetComponents<Graphic>()) {
          if (graphic->IsEnabled() && graphic->mRaycastTarget && graphic->HitTest(p)) hits.push_back(graphic);
        }
      },
      [](const Rect&, bool) {});
  // Walk visits in drawing order, so the last hit is the top-most one.
  std::reverse(hits.begin(), hits.end());
  return hits;
}

}  // namespace Engine
