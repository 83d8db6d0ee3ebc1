#include "engine/input/Accelerometer.h"

#include "engine/core/Time.h"
#include "engine/input/VirtualButtons.h"

namespace Engine {

Vector3 Accelerometer::Acceleration() {
  if (!VirtualButtons::GetButton("Shake")) return {0, -1, 0};
  return {Time::FrameCount() % 2 == 0 ? kShakeStrength : -kShakeStrength, -1, 0};
}

}  // namespace Engine
