#include "engine/timing/Routine.h"

#include "engine/timing/RoutineState.h"

namespace Engine {

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (mHandle) mHandle.destroy();
    mHandle = std::exchange(other.mHandle, {});
  }
  return *this;
}

Routine::~Routine() {
  if (mHandle) mHandle.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
  RoutineState* state = parent.promise().state;
  Handle child = Release();
  child.promise().state = state;
  state->stack.push_back(child);
  return child;
}

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(Handle finished) noexcept {
  RoutineState* routine = finished.promise().state;
  // A failure ends the whole routine; the scheduler reports it and destroys
  // every frame once control is back with it.
  if (routine->failure) return std::noop_coroutine();
  routine->stack.pop_back();
  std::coroutine_handle<> next = std::noop_coroutine();
  if (!routine->stack.empty()) next = routine->stack.back();
  finished.destroy();
  return next;
}

void Routine::promise_type::unhandled_exception() { state->failure = std::current_exception(); }

}  // namespace Engine
