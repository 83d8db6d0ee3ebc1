#pragma once

#include <atomic>

// While alive, Ctrl-C (SIGINT) no longer ends the process but sets a flag the
// command polls, so that a long command can stop at a safe point; the
// previous handling comes back afterwards.
class ToolInterrupt {
 public:
  ToolInterrupt();
  ~ToolInterrupt();
  ToolInterrupt(const ToolInterrupt&) = delete;
  ToolInterrupt& operator=(const ToolInterrupt&) = delete;

  static bool Requested() { return sRequested; }
  // What the handler does, for tests.
  static void Request() { sRequested = true; }
  // The flag itself, for code that takes a cancel flag.
  static const std::atomic<bool>& Flag() { return sRequested; }

 private:
  static inline std::atomic<bool> sRequested{false};
  void (*mOldHandler)(int);
};
