/*
 * Delivers the scripted input that has been queued since the last poll.
 */
#include "harness/ScriptBackend.h"

#include "engine/core/Input.h"

void ScriptBackend::PollInput(Engine::Input& input) {
  mInner.PollInput(input);
  std::vector<Event> due;
  // The swap empties the queue first, so an event queued during delivery waits for the next poll.
  due.swap(mQueue);
  for (const Event& event : due) {
    switch (event.kind) {
      case Kind::PointerDown: input.PressPointer(event.at); break;
      case Kind::PointerMove: input.MovePointer(event.at); break;
      case Kind::PointerUp: input.ReleasePointer(event.at); break;
      case Kind::KeyDown: input.PressKey(event.key); break;
      case Kind::KeyUp: input.ReleaseKey(event.key); break;
    }
  }
}
