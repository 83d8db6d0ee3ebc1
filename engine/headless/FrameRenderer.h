#pragma once

#include "engine/core/Vector3.h"

namespace Engine {

class World;

// Draws the headless backend's frames when one is attached (offscreen
// pictures for screenshots and tests); without one, frames are only counted.
class FrameRenderer {
 public:
  virtual ~FrameRenderer() = default;
  virtual void DrawScene(World& world, Vector2 screenSize) = 0;
  virtual void Present(World& world, Vector2 screenSize) = 0;
};

}  // namespace Engine
