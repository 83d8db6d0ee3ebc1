#pragma once

#include <atomic>

// While alive, SIGTERM and SIGINT no longer end the process at once (nor
// become a quit event only a window reads): they set a flag the scripted
// session looks at between frames, so that a run told to stop ends as after
// a failed line, with its report written. The previous handling comes back
// afterwards.
class StopSignals {
 public:
  StopSignals();
  ~StopSignals();
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;

  // The signal that asked to stop, or 0.
  static int Received() { return sReceived.load(); }
  // What the handler does, for tests.
  static void Receive(int signal) { sReceived.store(signal); }
  // "SIGTERM", "SIGINT" or the number.
  static const char* Name(int signal);

 private:
  static inline std::atomic<int> sReceived{0};
  void (*mOldTerm)(int);
  void (*mOldInt)(int);
};
