#pragma once

#include <memory>
#include <ostream>

#include "engine/log/LogSink.h"

// While alive, shows every log line, from any thread, on a command's stream
// instead of the terminal (colour markup removed; warnings and errors
// marked), so that a long command's own log reaches its caller as it goes.
class ToolLogStream {
 public:
  explicit ToolLogStream(std::ostream& stream);
  ~ToolLogStream();
  ToolLogStream(const ToolLogStream&) = delete;
  ToolLogStream& operator=(const ToolLogStream&) = delete;

 private:
  class Sink;
  std::shared_ptr<Sink> mSink;
  bool mTerminalWasOn;
};
