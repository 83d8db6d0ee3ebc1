#pragma once

#include "engine/core/Component.h"
#include "engine/graphics/OverlayDrawer.h"
#include "engine/render/Rect.h"

namespace Engine {

class Graphic;

// The root of an interface drawn over the world. Its size in canvas units is
// the screen divided by the scale factor of a CanvasScaler on the same
// object (1 without one). Children are drawn in tree order, later on top;
// a RectMask2D clips its subtree.
class Canvas : public Component, public OverlayDrawer {
 public:
  int mSortingOrder = 0;

  float GetScaleFactor() const;
  // (0, 0, width, height) in canvas units.
  Rect GetRect() const;
  // Canvas units to screen pixels (top-left origin, as draw lists use).
  Rect ToScreen(const Rect& canvasRect) const;
  // Screen pixels (bottom-left origin, as input reports) to canvas units.
  Vector2 ScreenToCanvas(Vector2 screen) const;

  // The graphics that take pointer hits under a screen point, top-most first.
  std::vector<Graphic*> RaycastGraphics(Vector2 screenPoint) const;

  int OverlaySortingOrder() const override { return mSortingOrder; }
  bool IsOverlayVisible() const override;
  void DrawOverlay(DrawList& list, Vector2 screenSize) override;
};

}  // namespace Engine
