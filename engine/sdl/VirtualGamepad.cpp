/*
 * Attaches a virtual controller to SDL and sets its buttons and left stick. A non-null mJoystick
 * marks a complete setup, and the setters and destructor do nothing without it. Values set here
 * show up at SDL's next joystick update, which pumping events performs.
 */
#include "engine/sdl/VirtualGamepad.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"

namespace Engine {

VirtualGamepad::VirtualGamepad() {
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    Log::Error(std::string("No virtual game controller: ") + SDL_GetError());
    return;
  }
  SDL_VirtualJoystickDesc desc{};
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  // Sizing by the controller enums lets SetButton and SetStick pass enum values directly as raw
  // indexes.
  desc.naxes = SDL_CONTROLLER_AXIS_MAX;
  desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
  desc.name = "Shunt virtual controller";
  mDeviceIndex = SDL_JoystickAttachVirtualEx(&desc);
  if (mDeviceIndex >= 0) mJoystick = SDL_JoystickOpen(mDeviceIndex);
  if (!mJoystick) {
    Log::Error(std::string("No virtual game controller: ") + SDL_GetError());
    // The destructor returns early without a joystick, so a half-finished setup is undone here.
    if (mDeviceIndex >= 0) SDL_JoystickDetachVirtual(mDeviceIndex);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  }
}

VirtualGamepad::~VirtualGamepad() {
  if (!mJoystick) return;
  // The device index moves as devices come and go; the instance's own does not.
  const int instance = SDL_JoystickInstanceID(mJoystick);
  // The instance id was read first because the joystick pointer is invalid after closing.
  SDL_JoystickClose(mJoystick);
  for (int i = 0; i < SDL_NumJoysticks(); ++i) {
    if (SDL_JoystickGetDeviceInstanceID(i) == instance) SDL_JoystickDetachVirtual(i);
  }
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool VirtualGamepad::IsButton(const std::string& name) {
  return SDL_GameControllerGetButtonFromString(name.c_str()) != SDL_CONTROLLER_BUTTON_INVALID;
}

bool VirtualGamepad::SetButton(const std::string& name, bool down) {
  const SDL_GameControllerButton button = SDL_GameControllerGetButtonFromString(name.c_str());
  if (!mJoystick || button == SDL_CONTROLLER_BUTTON_INVALID) return false;
  return SDL_JoystickSetVirtualButton(mJoystick, button, down ? 1 : 0) == 0;
}

void VirtualGamepad::SetStick(double x, double y) {
  if (!mJoystick) return;
  // Clamping comes first, as 1.5 would not fit in Sint16. The scale is symmetric: -1 gives -32767
  // and 0.5 gives 16384.
  auto value = [](double v) { return static_cast<Sint16>(std::lround(std::clamp(v, -1.0, 1.0) * 32767.0)); };
  SDL_JoystickSetVirtualAxis(mJoystick, SDL_CONTROLLER_AXIS_LEFTX, value(x));
  SDL_JoystickSetVirtualAxis(mJoystick, SDL_CONTROLLER_AXIS_LEFTY, value(y));
}

}  // namespace Engine
