#pragma once

#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "harness/InputScript.h"
#include "harness/ScriptSession.h"
#include "harness/ToolArgs.h"

// The command line the game and the map editor share: --headless, --frames N,
// --input-script FILE, --report FILE.json, --screenshot FILE.png, --help and
// --version, beside the program's own options. A program reads its own
// options from Args() (its numbers before Answer, so that a bad one is
// reported with the rest), then calls Answer and Read.
class ScriptedCommandLine {
 public:
  struct Options {
    bool headless = false;
    std::optional<long long> frames;
    std::optional<InputScript> script;
    std::optional<std::string> report;
    std::optional<std::string> screenshot;

    // What the scripted session runs, for `program`'s messages.
    ScriptSession::Options Session(const std::string& program, bool endless) const;
  };

  // Who reads the command line: the name its messages begin with, and what
  // --version and --help print.
  struct Program {
    std::string name;
    std::string version;
    std::string usage;
    std::string helpBody;
  };

  ScriptedCommandLine(Program program, const std::vector<std::string>& args,
                      const std::set<std::string>& ownValueOptions, const std::set<std::string>& ownSwitches);

  ToolArgs& Args() { return mArgs; }

  // Ends the run before it starts: a bad or stray argument (exit status 2,
  // the reason and the usage on `err`), --help or --version (0, on `out`).
  // Nothing when the run goes on.
  std::optional<int> Answer(std::ostream& out, std::ostream& err) const;
  // The shared options; false when the input script does not load (the
  // reason on `err`; exit status 2).
  bool Read(Options& options, std::ostream& err) const;
  // A bad argument the program found itself: the reason and the usage; 2.
  int BadArguments(const std::string& why, std::ostream& err) const;

 private:
  Program mProgram;
  ToolArgs mArgs;
  std::optional<long long> mFrames;
};
