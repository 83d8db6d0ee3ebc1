#pragma once

#include "engine/core/Vector3.h"

namespace Engine {

// The device's acceleration in g. A desktop has none, so it reads as a
// phone held upright at rest, (0, -1, 0), and while the "Shake" button is
// held (S or K), or while the mouse is swung quickly from side to side (three
// turns within 0.6 s, read by whoever asks every frame), it swings
// ±kShakeStrength along x from frame to frame, which is what a shake
// detector sees when a phone is shaken.
class Accelerometer {
 public:
  static constexpr float kShakeStrength = 2.5f;
  static Vector3 Acceleration();
  // A device with a motion sensor (a phone's browser) reports its readings,
  // in g, here; from the first one on the latest is what Acceleration
  // answers, and the Shake button and the mouse still shake it.
  static void ReportDeviceReading(Vector3 reading);
};

}  // namespace Engine
