#pragma once

#include <ostream>

#include "engine/log/LogCapture.h"

// While alive, keeps the engine log off the terminal and, when it ends,
// writes the warnings and errors logged meanwhile to a command's error
// stream, so a command's failures reach its caller (and its tests) through
// the stream the command was given. Information lines are dropped.
class ToolLogForward {
 public:
  explicit ToolLogForward(std::ostream& err);
  ~ToolLogForward();
  ToolLogForward(const ToolLogForward&) = delete;
  ToolLogForward& operator=(const ToolLogForward&) = delete;

  // Writes what was logged so far and forgets it; whether any of it was an error.
  bool Flush();

 private:
  std::ostream& mErr;
  bool mTerminalWasOn;
  Engine::LogCapture mCapture;
};
