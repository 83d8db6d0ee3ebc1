#pragma once

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "harness/InputScript.h"

namespace Engine {
class LogCapture;
class World;
}  // namespace Engine
class ScriptRunner;

// The end of a scripted run that the game and the map editor share: the
// script's lines, then the frames asked for (or the window's own loop when
// there is neither script nor frame count), then the screenshot and the
// report with the errors logged meanwhile. Answers the exit status.
class ScriptSession {
 public:
  struct Options {
    std::string program;  // "shunt", "shunt-editor": the prefix of messages
    const InputScript* script = nullptr;
    std::optional<long long> frames;
    std::optional<std::string> screenshot;
    std::optional<std::string> report;
    bool endless = false;  // a window runs until it is closed
  };
  // Writes the program's report; false with the reason in *error.
  using ReportWriter =
      std::function<bool(const std::string& path, const std::vector<std::string>& errors, std::string* error)>;

  static int Run(Engine::World& world, ScriptRunner& runner, const Options& options, const Engine::LogCapture& log,
                 const ReportWriter& writeReport, std::ostream& err);
};
