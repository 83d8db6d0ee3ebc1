/*
 * Runs coroutines as stacks of frames that suspend into a Wait and are resumed once the frame
 * clock says it is over. Start and RunPhase both go through Resume, which runs the innermost frame
 * until the routine suspends, finishes or throws, and End destroys the frames that are left.
 * States stay in mStates while mRunDepth is above zero, since a step may start or stop other
 * routines; the outermost call then drops the ended ones through Compact.
 */
#include "engine/timing/RoutineScheduler.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/log/Log.h"

namespace Engine {
namespace {

// The failure must not be null: rethrowing it is how the exception's message is reached.
std::string Describe(const std::exception_ptr& failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown exception";
  }
}

}  // namespace

RoutineScheduler::~RoutineScheduler() { StopEverything(); }

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine, std::shared_ptr<void> keepAlive) {
  if (!routine.IsValid()) return {};
  auto state = std::make_unique<RoutineState>();
  state->id = mNextId++;
  state->owner = owner;
  state->scheduler = this;
  state->keepAlive = std::move(keepAlive);
  Routine::Handle handle = routine.Release();
  handle.promise().state = state.get();
  state->stack.push_back(handle);
  // This reference survives the move and later growth of mStates, because the vector holds
  // pointers and the state itself stays put.
  RoutineState& started = *state;
  mStates.push_back(std::move(state));
  Resume(started);
  RoutineHandle result{started.id};
  if (mRunDepth == 0) Compact();
  return result;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  for (auto& state : mStates) {
    if (state->id == handle.id && !state->ended) End(*state);
  }
  if (mRunDepth == 0) Compact();
}

void RoutineScheduler::StopAll(const Component* owner) {
  for (auto& state : mStates) {
    if (state->owner == owner && !state->ended) End(*state);
  }
  if (mRunDepth == 0) Compact();
}

void RoutineScheduler::StopEverything() {
  for (auto& state : mStates) {
    if (!state->ended) End(*state);
  }
  if (mRunDepth == 0) Compact();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
  return std::any_of(mStates.begin(), mStates.end(),
                     [&](const auto& state) { return state->id == handle.id && !state->ended; });
}

size_t RoutineScheduler::RunningCount(const Component* owner) const {
  return static_cast<size_t>(std::count_if(mStates.begin(), mStates.end(), [&](const auto& state) {
    return state->owner == owner && !state->ended;
  }));
}

void RoutineScheduler::RunPhase(FramePhase phase) {
  ++mRunDepth;
  // Routines started during this phase already ran up to their first wait.
  size_t count = mStates.size();
  for (size_t i = 0; i < count; ++i) {
    RoutineState& state = *mStates[i];
    if (!state.ended && !state.running && IsDue(state, phase)) Resume(state);
  }
  --mRunDepth;
  if (mRunDepth == 0) Compact();
}

bool RoutineScheduler::IsDue(const RoutineState& state, FramePhase phase) const {
  if (!state.wait) return false;
  const Wait& wait = *state.wait;
  if (wait.GetKind() == Wait::Kind::EndOfFrame) {
    if (phase != FramePhase::EndOfFrame) return false;
    // A wait begun in the Update phase of frame 7 ends with frame 7; one begun in its EndOfFrame
    // phase needs frameCount 8.
    return mClock.frameCount > state.waitFrame || !state.waitBeganAfterDraw;
  }
  if (phase != FramePhase::Routines || mClock.frameCount <= state.waitFrame) return false;
  switch (wait.GetKind()) {
    case Wait::Kind::Seconds:
      return mClock.gameTime - state.waitStart >= wait.GetSeconds() - kTimeTolerance;
    case Wait::Kind::NextFrame:
      return true;
    case Wait::Kind::Until:
      return !wait.GetCondition() || wait.GetCondition()();
    case Wait::Kind::EndOfFrame:
      break;
  }
  return false;
}

void RoutineScheduler::Resume(RoutineState& state) {
  state.running = true;
  // Cleared before resuming, as the step may set its next wait through Wait::await_suspend.
  state.wait.reset();
  ++mRunDepth;
  state.stack.back().resume();
  --mRunDepth;
  state.running = false;
  if (state.failure) Log::Error("Routine failed: " + Describe(state.failure));
  // An empty stack means the outermost frame finished; `ended` covers a stop during the step, when
  // End returned early and left the frames.
  if (state.failure || state.stack.empty() || state.ended) End(state);
}

void RoutineScheduler::End(RoutineState& state) {
  state.ended = true;
  // Destroying a frame runs its locals' destructors, which may stop other
  // routines; a running frame is destroyed when it next suspends.
  if (state.running) return;
  ++mRunDepth;
  while (!state.stack.empty()) {
    // Innermost first, since a step's frame may refer to locals of the one awaiting it.
    Routine::Handle top = state.stack.back();
    state.stack.pop_back();
    top.destroy();
  }
  state.wait.reset();
  // Released after the frames, whose destructors may still use the lambda's captures.
  state.keepAlive.reset();
  --mRunDepth;
}

void RoutineScheduler::Compact() {
  std::erase_if(mStates, [](const auto& state) { return state->ended && !state->running && state->stack.empty(); });
}

}  // namespace Engine
