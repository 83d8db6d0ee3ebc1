#pragma once

#include <cstdio>
#include <string>

#include "engine/log/LogSink.h"

namespace Engine {

// Writes entries to a terminal stream. Log texts may carry colour markup
// ("<color=red>…</color>", "<color=#ff8800>…</color>"); on a terminal it
// becomes ANSI colour, elsewhere it is stripped so files stay readable.
class TerminalLogSink : public LogSink {
 public:
  explicit TerminalLogSink(std::FILE* stream);
  void Write(LogLevel level, std::string_view text) override;

  // Markup turned into ANSI escapes (useColour) or removed.
  static std::string RenderMarkup(std::string_view text, bool useColour);

 private:
  std::FILE* mStream;
  bool mUseColour;
};

}  // namespace Engine
