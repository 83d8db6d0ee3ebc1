#pragma once

#include <string_view>

#include "engine/log/LogLevel.h"

namespace Engine {

// Receives every log entry. Sinks are called under the log's lock, from
// whichever thread logged, so an implementation needs no locking of its own
// for state that only the log touches.
class LogSink {
 public:
  virtual ~LogSink() = default;
  virtual void Write(LogLevel level, std::string_view text) = 0;
};

}  // namespace Engine
