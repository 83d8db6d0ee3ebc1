#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <vector>

#include "engine/timing/Routine.h"
#include "engine/timing/Wait.h"

namespace Engine {

class Component;
class RoutineScheduler;

// One started routine: its stack of coroutine frames (the innermost step on
// top) and what the innermost one waits for.
struct RoutineState {
  uint64_t id = 0;
  Component* owner = nullptr;
  RoutineScheduler* scheduler = nullptr;
  std::vector<Routine::Handle> stack;
  std::optional<Wait> wait;
  // Frame and game time at which the current wait began.
  int64_t waitFrame = 0;
  double waitStart = 0;
  bool waitBeganAfterDraw = false;
  bool running = false;
  bool ended = false;
  std::exception_ptr failure;
  // Keeps a lambda that StartRoutine was given alive while its frame runs.
  std::shared_ptr<void> keepAlive;
};

}  // namespace Engine
