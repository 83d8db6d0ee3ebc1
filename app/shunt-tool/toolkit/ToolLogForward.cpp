/*
 * Collects log entries while the terminal is off and passes them on when flushed, at the latest on
 * destruction.
 */
#include "app/shunt-tool/toolkit/ToolLogForward.h"

#include "engine/log/Log.h"

ToolLogForward::ToolLogForward(std::ostream& err) : mErr(err), mTerminalWasOn(Engine::Log::IsTerminalEnabled()) {
  Engine::Log::SetTerminalEnabled(false);
}

ToolLogForward::~ToolLogForward() {
  Flush();
  Engine::Log::SetTerminalEnabled(mTerminalWasOn);
}

// Emptying the capture keeps the next flush, such as the destructor's, from repeating entries. The
// result covers only entries since the last flush.
bool ToolLogForward::Flush() {
  bool error = false;
  for (const auto& entry : mCapture.Entries()) {
    if (entry.level == Engine::LogLevel::Info) continue;
    error = error || entry.level == Engine::LogLevel::Error;
    mErr << (entry.level == Engine::LogLevel::Error ? "error: " : "warning: ") << entry.text << "\n";
  }
  mCapture.Clear();
  return error;
}
