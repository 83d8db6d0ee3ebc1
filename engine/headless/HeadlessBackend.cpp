/*
 * Replays the scripted pointer and key events into the input, in the order they were added.
 */
#include "engine/headless/HeadlessBackend.h"

#include "engine/core/Input.h"

namespace Engine {

void HeadlessBackend::PollInput(Input& input) {
  std::vector<Event> due;
  // Swapping empties the script before the replay, so each event is delivered once and anything
  // added meanwhile waits for the next poll.
  due.swap(mScript);
  for (const Event& event : due) {
    switch (event.kind) {
      case Event::Kind::PointerDown: input.PressPointer(event.position); break;
      case Event::Kind::PointerMove: input.MovePointer(event.position); break;
      case Event::Kind::PointerUp: input.ReleasePointer(event.position); break;
      case Event::Kind::KeyDown: input.PressKey(event.key); break;
      case Event::Kind::KeyUp: input.ReleaseKey(event.key); break;
    }
  }
}

}  // namespace Engine
