#pragma once

namespace Engine {

// The current world's screen, in pixels.
class Screen {
 public:
  static float Width();
  static float Height();
};

}  // namespace Engine
