#pragma once

#include "engine/core/Vector3.h"
#include "engine/render/DrawList.h"

namespace Engine {

// Implemented by components that draw over the world in screen space (the
// interface canvases); the frame composer calls them by sorting order after
// the world and the immediate lines.
class OverlayDrawer {
 public:
  virtual ~OverlayDrawer() = default;
  virtual int OverlaySortingOrder() const = 0;
  virtual bool IsOverlayVisible() const = 0;
  virtual void DrawOverlay(DrawList& list, Vector2 screenSize) = 0;
};

}  // namespace Engine
