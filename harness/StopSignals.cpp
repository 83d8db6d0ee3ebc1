/*
 * Swaps the SIGTERM and SIGINT handlers for one that records the signal, and puts the old ones
 * back on destruction.
 */
#include "harness/StopSignals.h"

#include <csignal>

namespace {

extern "C" void OnStopSignal(int signal) { StopSignals::Receive(signal); }

}  // namespace

StopSignals::StopSignals() {
  // Cleared before the handlers go in, so an earlier signal cannot stop this run.
  sReceived = 0;
  mOldTerm = std::signal(SIGTERM, OnStopSignal);
  mOldInt = std::signal(SIGINT, OnStopSignal);
}

StopSignals::~StopSignals() {
  std::signal(SIGTERM, mOldTerm == SIG_ERR ? SIG_DFL : mOldTerm);
  std::signal(SIGINT, mOldInt == SIG_ERR ? SIG_DFL : mOldInt);
  sReceived = 0;
}

const char* StopSignals::Name(int signal) {
  if (signal == SIGTERM) return "SIGTERM";
  if (signal == SIGINT) return "SIGINT";
  return "a signal";
}
