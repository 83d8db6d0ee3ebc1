/*
 * Records on the routine's state what it waits for and since when, for RoutineScheduler::IsDue to
 * compare with the clock.
 */
#include "engine/timing/Wait.h"

#include "engine/timing/RoutineScheduler.h"
#include "engine/timing/RoutineState.h"

namespace Engine {

// Returning void leaves the coroutine suspended and gives control back to
// RoutineScheduler::Resume.
void Wait::await_suspend(Routine::Handle waiting) {
  RoutineState* state = waiting.promise().state;
  const FrameClock& clock = state->scheduler->Clock();
  state->wait = *this;
  state->waitFrame = clock.frameCount;
  state->waitStart = clock.gameTime;
  state->waitBeganAfterDraw = clock.phase == FramePhase::EndOfFrame || clock.phase == FramePhase::Destroys ||
                              clock.phase == FramePhase::SceneLoad;
}

}  // namespace Engine
