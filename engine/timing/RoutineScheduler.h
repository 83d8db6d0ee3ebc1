#pragma once

#include <memory>
#include <vector>

#include "engine/timing/FrameClock.h"
#include "engine/timing/Routine.h"
#include "engine/timing/RoutineState.h"

namespace Engine {

class Component;

// Runs the routines of one world. Coroutine frames are destroyed as soon as a
// routine ends or is stopped; a routine that stops itself (or whose object a
// step hides) runs on to its next wait and is destroyed there, since a
// running coroutine frame cannot be destroyed from inside itself.
class RoutineScheduler {
 public:
  explicit RoutineScheduler(const FrameClock& clock) : mClock(clock) {}
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // Runs the routine at once up to its first wait.
  RoutineHandle Start(Component* owner, Routine routine, std::shared_ptr<void> keepAlive = {});
  void Stop(RoutineHandle handle);
  void StopAll(const Component* owner);
  void StopEverything();
  bool IsRunning(RoutineHandle handle) const;
  size_t RunningCount(const Component* owner) const;

  // Wakes every routine whose wait is over (Routines or EndOfFrame phase).
  void RunPhase(FramePhase phase);

  const FrameClock& Clock() const { return mClock; }

 private:
  bool IsDue(const RoutineState& state, FramePhase phase) const;
  void Resume(RoutineState& state);
  void End(RoutineState& state);
  void Compact();

  const FrameClock& mClock;
  std::vector<std::unique_ptr<RoutineState>> mStates;
  uint64_t mNextId = 1;
  int mRunDepth = 0;
};

}  // namespace Engine
