/*
 * Reads the options shared by the scripted programs and turns them into what a ScriptSession runs.
 * The constructor parses the words and the frame count, Answer then settles whether the run starts
 * at all, and Read fills the options, loading the input script on the way.
 */
#include "harness/ScriptedCommandLine.h"

#include <utility>

namespace {

std::set<std::string> With(std::set<std::string> names, const std::set<std::string>& own) {
  names.insert(own.begin(), own.end());
  return names;
}

}  // namespace

ScriptSession::Options ScriptedCommandLine::Options::Session(const std::string& program, bool endless) const {
  // The session gets a pointer to the script held here, so these options must stay in place until
  // it ends.
  return {program, script ? &*script : nullptr, frames, screenshot, report, endless};
}

// The frame count is parsed here, after mArgs, so that a bad one such as --frames 0 is already an
// error when Answer looks.
ScriptedCommandLine::ScriptedCommandLine(Program program, const std::vector<std::string>& args,
                                         const std::set<std::string>& ownValueOptions,
                                         const std::set<std::string>& ownSwitches)
    : mProgram(std::move(program)),
      mArgs(args, With({"frames", "input-script", "report", "screenshot"}, ownValueOptions),
            With({"headless", "help", "version"}, ownSwitches)),
      mFrames(mArgs.Number("frames", 1, 1000000)) {}

std::optional<int> ScriptedCommandLine::Answer(std::ostream& out, std::ostream& err) const {
  // Errors come before --help and --version: a misspelt option beside --help still exits with 2.
  if (!mArgs.Ok()) return BadArguments(mArgs.Error(), err);
  if (!mArgs.Positionals().empty()) return BadArguments("unexpected argument " + mArgs.Positionals().front(), err);
  if (mArgs.Has("help")) {
    out << mProgram.usage << "\n" << mProgram.helpBody;
    return 0;
  }
  if (mArgs.Has("version")) {
    out << mProgram.name << " " << mProgram.version << "\n";
    return 0;
  }
  return std::nullopt;
}

bool ScriptedCommandLine::Read(Options& options, std::ostream& err) const {
  options.frames = mFrames;
  if (const auto path = mArgs.Value("input-script")) {
    std::string error;
    options.script = InputScript::Load(*path, &error);
    if (!options.script) {
      err << mProgram.name << ": " << error << "\n";
      return false;
    }
  }
  options.report = mArgs.Value("report");
  options.screenshot = mArgs.Value("screenshot");
  options.headless = mArgs.Has("headless");
  return true;
}

int ScriptedCommandLine::BadArguments(const std::string& why, std::ostream& err) const {
  err << mProgram.name << ": " << why << "\n" << mProgram.usage << "\n";
  return 2;
}
