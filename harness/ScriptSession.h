#pragma once

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "harness/InputScript.h"
#include "harness/StopSignals.h"

namespace Engine {
class LogCapture;
class World;
}  // namespace Engine
class ScriptRunner;

// The end of a scripted run that the game and the map editor share: the
// script's lines, then the frames asked for (or the window's own loop when
// there is neither script nor frame count), then the screenshot and the
// report with the errors logged meanwhile. Answers the exit status.
//
// Run does it all at once; a frame loop that must hand control back between
// frames (a browser's) calls Frame until it answers false, then Finish.
//
// SIGTERM or SIGINT while the session runs ends it before its next frame as
// a failed line does: the reason on the error stream and among the report's
// errors, the report written, and the exit status 128 + the signal's number.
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

  // Everything given must outlive the session.
  ScriptSession(Engine::World& world, ScriptRunner& runner, Options options, const Engine::LogCapture& log,
                ReportWriter writeReport, std::ostream& err);

  // Runs one frame; false once the session has nothing more to run.
  bool Frame();
  // Between two frames of a desktop loop: the window's own loop waits until
  // its next frame is due; a scripted run goes on at once.
  void AwaitNextFrame();
  // The screenshot and the report; the exit status.
  int Finish();

  static int Run(Engine::World& world, ScriptRunner& runner, const Options& options, const Engine::LogCapture& log,
                 const ReportWriter& writeReport, std::ostream& err);

 private:
  enum class EPhase { FirstFrame, Script, Frames, Endless, Over };

  // The phase after the script, by the options.
  EPhase AfterScript();

  Engine::World& mWorld;
  ScriptRunner& mRunner;
  Options mOptions;
  const Engine::LogCapture& mLog;
  ReportWriter mWriteReport;
  std::ostream& mErr;
  EPhase mPhase = EPhase::Over;
  long long mFramesLeft = 0;
  int mStatus = 0;
  StopSignals mStopSignals;
};
