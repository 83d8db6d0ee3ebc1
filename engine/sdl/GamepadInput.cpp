/*
 * Turns SDL controller events into key presses and releases on Input. Events arrive through
 * HandleEvent, either one by one from a caller or in batches from Poll, and are routed by joystick
 * instance id to the controller that sent them. What each controller holds down is recorded beside
 * its handle, so that repeated stick readings press a key once and unplugging can release the
 * rest.
 */
#include "engine/sdl/GamepadInput.h"

#include <SDL.h>

#include <array>
#include <vector>

#include "engine/core/Input.h"
#include "engine/log/Log.h"

namespace Engine {

namespace {

struct ButtonKey {
  SDL_GameControllerButton button;
  const char* key;
};

constexpr std::array<ButtonKey, 9> kButtonKeys{{
    {SDL_CONTROLLER_BUTTON_DPAD_UP, "Up"},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, "Down"},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, "Left"},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "Right"},
    {SDL_CONTROLLER_BUTTON_A, "Return"},
    {SDL_CONTROLLER_BUTTON_B, "Escape"},
    {SDL_CONTROLLER_BUTTON_START, "Escape"},
    {SDL_CONTROLLER_BUTTON_X, "Backspace"},
    {SDL_CONTROLLER_BUTTON_Y, "H"},
}};

// Null for a button without a key, which includes SDL's invalid button (-1) that an unknown name
// turns into.
const char* KeyOf(int button) {
  for (const auto& entry : kButtonKeys) {
    if (entry.button == button) return entry.key;
  }
  return nullptr;
}

// A push of the stick past the first mark presses the arrow key; only a
// return inside the second lets it go, so a stick resting near the mark does
// not chatter.
constexpr int kPressMark = 16000;
constexpr int kReleaseMark = 8000;

// SDL's vertical axis grows downwards, so a negative value means up.
const char* ArrowOf(bool vertical, int direction) {
  if (vertical) return direction < 0 ? "Up" : "Down";
  return direction < 0 ? "Left" : "Right";
}

}  // namespace

// On failure mOk stays false: Poll then returns at once and the destructor leaves the subsystem's
// count alone.
GamepadInput::GamepadInput() {
  mOk = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  if (!mOk) Log::Warning(std::string("No game controllers: ") + SDL_GetError());
}

GamepadInput::~GamepadInput() {
  // The handles belong to the subsystem, so they are closed before it is quit.
  for (auto& [id, controller] : mControllers) SDL_GameControllerClose(controller);
  if (mOk) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

std::string GamepadInput::KeyOfButton(const std::string& button) {
  const char* key = KeyOf(SDL_GameControllerGetButtonFromString(button.c_str()));
  return key ? key : "";
}

void GamepadInput::Open(int deviceIndex) {
  SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
  if (!controller) {
    Log::Warning(std::string("A game controller could not be opened: ") + SDL_GetError());
    return;
  }
  // The device index is just a position in SDL's current list and shifts as controllers come and
  // go; the instance id stays with the controller and is what its later events carry.
  const int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
  if (mControllers.contains(id)) {
    SDL_GameControllerClose(controller);  // opened already: SDL counts each open
    return;
  }
  mControllers[id] = controller;
  const char* name = SDL_GameControllerName(controller);
  Log::Info(std::string("Game controller connected: ") + (name ? name : "unnamed"));
}

void GamepadInput::Close(int instanceId, Input& input) {
  const auto found = mControllers.find(instanceId);
  if (found == mControllers.end()) return;
  // What it held down is let go, or the key would stay pressed.
  MoveStick(instanceId, false, 0, input);
  // A centred reading on each axis releases whichever arrow the stick held.
  MoveStick(instanceId, true, 0, input);
  for (const std::string& key : mHeld[instanceId].keys) input.ReleaseKey(key);
  mHeld.erase(instanceId);
  SDL_GameControllerClose(found->second);
  mControllers.erase(found);
  Log::Info("Game controller disconnected");
}

// Between the two marks neither branch applies and the held direction stays. A stick going 17000,
// 12000, 7000 presses Right at the first value, keeps it at the second and releases it at the
// third. A jump from one side to the other releases the old arrow before pressing the new one.
void GamepadInput::MoveStick(int instanceId, bool vertical, int value, Input& input) {
  Held& stick = mHeld[instanceId];
  int& held = vertical ? stick.y : stick.x;
  int wanted = held;
  if (value <= -kPressMark) wanted = -1;
  else if (value >= kPressMark) wanted = 1;
  else if (value > -kReleaseMark && value < kReleaseMark) wanted = 0;
  if (wanted == held) return;
  if (held != 0) input.ReleaseKey(ArrowOf(vertical, held));
  if (wanted != 0) input.PressKey(ArrowOf(vertical, wanted));
  held = wanted;
}

// A release passes through only if the key was recorded as held, so a button-up without its
// button-down does nothing.
void GamepadInput::MoveButton(int instanceId, int button, bool down, Input& input) {
  const char* key = KeyOf(button);
  if (!key) return;
  std::set<std::string>& held = mHeld[instanceId].keys;
  if (down) {
    input.PressKey(key);
    held.insert(key);
  } else if (held.erase(key) > 0) {
    input.ReleaseKey(key);
  }
}

bool GamepadInput::HandleEvent(const SDL_Event& event, Input& input) {
  switch (event.type) {
    // For an added device, which is a device index; in the other controller events it is the
    // instance id.
    case SDL_CONTROLLERDEVICEADDED: Open(event.cdevice.which); return true;
    case SDL_CONTROLLERDEVICEREMOVED: Close(event.cdevice.which, input); return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      if (mControllers.contains(event.cbutton.which)) {
        MoveButton(event.cbutton.which, event.cbutton.button, event.type == SDL_CONTROLLERBUTTONDOWN, input);
      }
      return true;
    }
    case SDL_CONTROLLERAXISMOTION:
      if (!mControllers.contains(event.caxis.which)) return true;
      if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) MoveStick(event.caxis.which, false, event.caxis.value, input);
      if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) MoveStick(event.caxis.which, true, event.caxis.value, input);
      return true;
    // Controller events without a use here, such as touchpad or sensor ones, are still claimed as
    // the controller's.
    default: return event.type >= SDL_CONTROLLERAXISMOTION && event.type <= SDL_CONTROLLERSENSORUPDATE;
  }
}

void GamepadInput::Poll(Input& input) {
  if (!mOk) return;
  // SDL_PeepEvents reads the queue without gathering new events, so they are pumped in first.
  // Batches of 64 are taken until none is left or SDL reports an error with a negative count.
  SDL_PumpEvents();
  std::vector<SDL_Event> events(64);
  int count = 0;
  while ((count = SDL_PeepEvents(events.data(), static_cast<int>(events.size()), SDL_GETEVENT,
                                 SDL_CONTROLLERAXISMOTION, SDL_CONTROLLERSENSORUPDATE)) > 0) {
    for (int i = 0; i < count; ++i) HandleEvent(events[static_cast<size_t>(i)], input);
  }
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

}  // namespace Engine
