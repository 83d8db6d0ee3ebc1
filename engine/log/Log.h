#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/log/LogSink.h"

namespace Engine {

// The application log. Log texts are part of the system's behaviour (tests
// assert them byte for byte), so callers pass the final text; sinks decide how
// to show it. Safe to call from any thread.
class Log {
 public:
  static void Info(std::string_view text);
  static void Warning(std::string_view text);
  static void Error(std::string_view text);
  static void Write(LogLevel level, std::string_view text);

  static void AddSink(std::shared_ptr<LogSink> sink);
  static void RemoveSink(const std::shared_ptr<LogSink>& sink);

  // The terminal sink (standard error) is on from the start so tools and
  // tests show what went wrong without any set-up.
  static void SetTerminalEnabled(bool enabled);
  static bool IsTerminalEnabled();
};

}  // namespace Engine
