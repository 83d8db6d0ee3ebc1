/*
 * Answers with the device's last reported reading, or rest, unless the Shake button or a quick
 * side-to-side mouse swing makes it alternate along x by frame parity. The mouse is sampled
 * lazily, at most once a frame, so swings are seen only while Acceleration is called every frame.
 */
#include "engine/input/Accelerometer.h"

#include <cmath>
#include <deque>
#include <optional>

#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/input/VirtualButtons.h"

namespace Engine {
namespace {

// The mouse's sideways swings, read once a frame: the times at which it
// turned back, over the last MouseShake::kWindow seconds.
struct MouseShake {
  static constexpr float kStepPixels = 6.0f;
  static constexpr double kWindow = 0.6;
  static constexpr size_t kTurns = 3;

  int64_t frame = -1;
  float x = 0;
  int direction = 0;
  std::deque<double> turns;

  bool Shaking() {
    if (Time::FrameCount() != frame) Sample();
    return turns.size() >= kTurns;
  }

  void Sample() {
    // After a skipped frame the old position says nothing of speed, so the count starts over.
    const bool fresh = frame < 0 || Time::FrameCount() > frame + 1;
    frame = Time::FrameCount();
    const float now = Input::Current().GetPointerPosition().x;
    if (fresh) {
      x = now;
      direction = 0;
      turns.clear();
      return;
    }
    const double time = Time::GameTime();
    const float dx = now - x;
    // Smaller moves leave x alone and so add up. From 100, readings 110, 100, 110, 100 give three
    // turns; the first move only sets a direction.
    if (std::fabs(dx) >= kStepPixels) {
      const int way = dx > 0 ? 1 : -1;
      if (direction != 0 && way != direction) turns.push_back(time);
      direction = way;
      x = now;
    }
    while (!turns.empty() && time - turns.front() > kWindow) turns.pop_front();
  }
};

MouseShake& Mouse() {
  static MouseShake shake;
  return shake;
}

std::optional<Vector3>& DeviceReading() {
  static std::optional<Vector3> reading;
  return reading;
}

}  // namespace

Vector3 Accelerometer::Acceleration() {
  if (!VirtualButtons::GetButton("Shake") && !Mouse().Shaking()) return DeviceReading().value_or(Vector3{0, -1, 0});
  return {Time::FrameCount() % 2 == 0 ? kShakeStrength : -kShakeStrength, -1, 0};
}

void Accelerometer::ReportDeviceReading(Vector3 reading) { DeviceReading() = reading; }

}  // namespace Engine
