#pragma once

#include "engine/core/Vector3.h"

namespace Engine {

// The device's acceleration in g. A desktop has none, so it reads as a
// phone held upright at rest, (0, -1, 0), and while the "Shake" button is
// held it swings ±kShakeStrength along x from frame to frame, which is what
// a shake detector sees when a phone is shaken.
class Accelerometer {
 public:
  static constexpr float kShakeStrength = 2.5f;
  static Vector3 Acceleration();
};

}  // namespace Engine
