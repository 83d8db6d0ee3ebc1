#pragma once

#include <cstdint>

namespace Engine {

// The current world's clock (see FrameClock).
class Time {
 public:
  static float DeltaTime();
  static double GameTime();
  static float FixedDeltaTime();
  static int64_t FrameCount();
};

}  // namespace Engine
