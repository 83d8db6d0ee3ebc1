#pragma once

#include <map>
#include <set>
#include <string>

union SDL_Event;
typedef struct _SDL_GameController SDL_GameController;

namespace Engine {

class Input;

// Game controllers as the keyboard: every controller plugged in (before the
// game starts or while it runs) is opened, and its buttons and left stick
// press the keys the game already answers, so a controller drives the same
// input path as the keyboard:
//   d-pad and left stick  the arrow keys (the selection ring, a picked block's slides)
//   A                     Return (pick up / put down, the win screen's next level)
//   B and Start           Escape (back, pause)
//   X                     Backspace (undo)
//   Y                     H (a hint)
// Holds SDL's game controller subsystem while it lives.
class GamepadInput {
 public:
  GamepadInput();
  ~GamepadInput();
  GamepadInput(const GamepadInput&) = delete;
  GamepadInput& operator=(const GamepadInput&) = delete;

  // A backend that reads SDL's events itself hands each one here; answers
  // whether it was a controller's.
  bool HandleEvent(const SDL_Event& event, Input& input);
  // For a backend that reads no SDL events (the headless one): takes the
  // controllers' events from SDL's queue and drops the rest, which nobody reads.
  void Poll(Input& input);

  size_t OpenControllers() const { return mControllers.size(); }
  // The key a controller button presses ("Return" for "a"), empty for none.
  static std::string KeyOfButton(const std::string& button);

 private:
  // What one controller holds down, let go of when it is pulled out.
  struct Held {
    int x = 0;  // -1, 0 or 1: the arrow key the stick holds down on this axis
    int y = 0;
    std::set<std::string> keys;  // by its buttons
  };
  void Open(int deviceIndex);
  void Close(int instanceId, Input& input);
  void MoveStick(int instanceId, bool vertical, int value, Input& input);
  void MoveButton(int instanceId, int button, bool down, Input& input);

  bool mOk = false;
  std::map<int, SDL_GameController*> mControllers;  // by joystick instance id
  std::map<int, Held> mHeld;
};

}  // namespace Engine
