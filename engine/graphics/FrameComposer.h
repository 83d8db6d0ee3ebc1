#pragma once

#include "engine/core/Vector3.h"
#include "engine/render/DrawList.h"

namespace Engine {

class World;

// Turns the world into a draw list in two steps around the after-render
// hooks: the world's sprites first, then the immediate lines those hooks
// added and the overlays (interface) on top.
class FrameComposer {
 public:
  static void ComposeWorld(World& world, Vector2 screenSize, DrawList& list);
  static void ComposeOverlay(World& world, Vector2 screenSize, DrawList& list);
  // Both steps at once, for a frame without after-render hooks (benchmarks).
  static void ComposeAll(World& world, Vector2 screenSize, DrawList& list);
};

}  // namespace Engine
