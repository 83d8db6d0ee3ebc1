/*
 * Routes SIGINT to a shared flag for the object's lifetime.
 */
#include "app/shunt-tool/toolkit/ToolInterrupt.h"

#include <csignal>

namespace {

extern "C" void OnInterrupt(int) { ToolInterrupt::Request(); }

}  // namespace

ToolInterrupt::ToolInterrupt() {
  // Cleared before the handler goes in, so an early Ctrl-C is not lost.
  sRequested = false;
  mOldHandler = std::signal(SIGINT, OnInterrupt);
}

ToolInterrupt::~ToolInterrupt() {
  // SIG_ERR means installing failed and is no handler to restore.
  std::signal(SIGINT, mOldHandler == SIG_ERR ? SIG_DFL : mOldHandler);
  sRequested = false;
}
