#include "harness/ScriptSession.h"

#include "harness/ScriptRunner.h"
#include "engine/core/World.h"
#include "engine/log/LogCapture.h"

int ScriptSession::Run(Engine::World& world, ScriptRunner& runner, const Options& options,
                       const Engine::LogCapture& log, const ReportWriter& writeReport, std::ostream& err) {
  int status = 0;
  if (options.script) {
    world.Step();
    std::string message;
    const auto result = runner.Run(*options.script, &message);
    if (result != ScriptRunner::EStatus::Done) {
      err << options.program << ": " << message << "\n";
      status = static_cast<int>(result);
    }
  }
  if (status == 0) {
    if (options.endless && !options.frames && !options.script) {
      world.Run();
    } else {
      const long long more = options.frames.value_or(1);
      for (long long i = 0; i < more && !world.IsQuitRequested(); ++i) world.Step();
    }
  }
  std::string error;
  if (options.screenshot && !runner.SaveScreenshot(*options.screenshot, &error)) {
    err << options.program << ": could not write " << *options.screenshot << ": " << error << "\n";
    if (status == 0) status = 1;
  }
  if (options.report) {
    std::vector<std::string> errors;
    for (const auto& entry : log.Entries()) {
      if (entry.level == Engine::LogLevel::Error) errors.push_back(entry.text);
    }
    if (!writeReport(*options.report, errors, &error)) {
      err << options.program << ": " << error << "\n";
      if (status == 0) status = 1;
    }
  }
  return status;
}
