/*
 * Hands each entry, on the calling thread, first to the terminal sink if enabled and then to the
 * added sinks in the order they were added. One mutex guards the list and the switch, and it stays
 * held while the sinks write, so entries from different threads never interleave.
 */
#include "engine/log/Log.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "engine/log/TerminalLogSink.h"

namespace Engine {
namespace {

struct LogState {
  std::mutex mutex;
  std::vector<std::shared_ptr<LogSink>> sinks;
  std::shared_ptr<LogSink> terminal = std::make_shared<TerminalLogSink>(stderr);
  bool terminalEnabled = true;
};

// Created at the first log call, so logging works before main as well.
LogState& State() {
  static LogState state;
  return state;
}

}  // namespace

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
  LogState& state = State();
  // The mutex is not recursive: a sink must not call Log from its own Write.
  std::lock_guard lock(state.mutex);
  if (state.terminalEnabled) state.terminal->Write(level, text);
  for (const auto& sink : state.sinks) sink->Write(level, text);
}

void Log::AddSink(std::shared_ptr<LogSink> sink) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  state.sinks.push_back(std::move(sink));
}

void Log::RemoveSink(const std::shared_ptr<LogSink>& sink) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  // Matches by pointer and removes every copy of a sink added twice; an unknown sink changes
  // nothing.
  std::erase(state.sinks, sink);
}

void Log::SetTerminalEnabled(bool enabled) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  state.terminalEnabled = enabled;
}

bool Log::IsTerminalEnabled() {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  return state.terminalEnabled;
}

}  // namespace Engine
