#pragma once

#include <coroutine>
#include <cstdint>
#include <utility>

namespace Engine {

struct RoutineState;

// The return type of a routine: a C++20 coroutine that the engine runs on a
// component, one step per wake-up. A routine waits with
//   co_await WaitForSeconds(0.5);   co_await WaitForNextFrame();
//   co_await WaitForEndOfFrame();   co_await WaitUntil([&] { return ready; });
// and runs another routine as one of its steps with co_await SubRoutine().
// A Routine does nothing until it is started (Component::StartRoutine); the
// body then runs at once up to its first wait.
//
// Write routines as member functions, or hand StartRoutine the lambda itself
// (not its result): the lambda's captures must outlive the coroutine frame,
// and StartRoutine keeps a lambda it is given alive for as long as the routine.
class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle handle) : mHandle(handle) {}
  Routine(Routine&& other) noexcept : mHandle(std::exchange(other.mHandle, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  // Hands the coroutine over to whoever runs it.
  Handle Release() { return std::exchange(mHandle, {}); }
  bool IsValid() const { return static_cast<bool>(mHandle); }

  // Awaiting a routine inside another one runs it to its end as a step.
  bool await_ready() const noexcept { return !mHandle; }
  std::coroutine_handle<> await_suspend(Handle parent) noexcept;
  void await_resume() const noexcept {}

 private:
  Handle mHandle;
};

struct Routine::promise_type {
  RoutineState* state = nullptr;

  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle finished) noexcept;
    void await_resume() const noexcept {}
  };

  Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
  std::suspend_always initial_suspend() noexcept { return {}; }
  FinalAwaiter final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception();
};

// Identifies a started routine, to stop it or ask whether it still runs.
struct RoutineHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const RoutineHandle&) const = default;
};

}  // namespace Engine
