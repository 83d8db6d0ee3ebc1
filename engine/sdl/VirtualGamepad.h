#pragma once

#include <string>

struct _SDL_Joystick;

namespace Engine {

// A game controller that exists only in SDL (its virtual joystick): plugged
// in when made, pulled out when destroyed. Scripts and tests press its
// buttons and push its stick; the game sees it as any controller.
class VirtualGamepad {
 public:
  VirtualGamepad();
  ~VirtualGamepad();
  VirtualGamepad(const VirtualGamepad&) = delete;
  VirtualGamepad& operator=(const VirtualGamepad&) = delete;

  bool Ok() const { return mJoystick != nullptr; }
  // SDL's button names: "a", "b", "x", "y", "start", "dpup", "dpleft"…
  static bool IsButton(const std::string& name);
  bool SetButton(const std::string& name, bool down);
  // The left stick, each axis from -1 to 1 (up and left negative).
  void SetStick(double x, double y);

 private:
  int mDeviceIndex = -1;
  _SDL_Joystick* mJoystick = nullptr;
};

}  // namespace Engine
