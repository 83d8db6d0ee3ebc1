/*
 * Checks the command line that scripted programs share, using a made-up program. Answer either
 * settles the run with a status and text or returns no status, which lets the program go on. Read
 * then turns the arguments into options, loads the script and reports a script that does not
 * parse.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "harness/ScriptedCommandLine.h"
#include "tests/support/TempFolder.h"

namespace {

const ScriptedCommandLine::Program kProgram{"prog", "9.8", "usage: prog [--n N]", "\nbody\n"};

struct Outcome {
  std::optional<int> status;
  std::string out, err;
};

// The program's own number is read before Answer, as the programs do.
Outcome Answer(const std::vector<std::string>& args) {
  // The first list names the program's own options that take a value, the second its plain flags.
  ScriptedCommandLine line(kProgram, args, {"n"}, {"quiet"});
  // The number itself is not used here. Reading it lets Answer report a bad value, which is how
  // '--n 10 --help' ends with 2 instead of the help text.
  line.Args().Number("n", 1, 9);
  std::ostringstream out, err;
  const std::optional<int> status = line.Answer(out, err);
  return {status, out.str(), err.str()};
}

}  // namespace

TEST(ScriptedCommandLine, AnswersHelpVersionAndBadArgumentsBeforeTheRunAndOtherwiseLetsItGoOn) {
  struct Case {
    std::vector<std::string> args;
    std::optional<int> status;
    std::string out, err;
  };
  const std::string usage = "usage: prog [--n N]\n";
  // An error outweighs a request for help: '--help stray' gives status 2 and prints nothing to
  // out. Errors go to err with the usage line after them, while help and version go to out with
  // status 0.
  const Case cases[] = {
      {{"--headless", "--frames", "5", "--n", "3", "--quiet"}, std::nullopt, "", ""},
      {{"--help"}, 0, usage + "\nbody\n", ""},
      {{"--version"}, 0, "prog 9.8\n", ""},
      {{"--frames", "0"}, 2, "", "prog: --frames takes a whole number from 1 to 1000000, not '0'\n" + usage},
      {{"--n", "10", "--help"}, 2, "", "prog: --n takes a whole number from 1 to 9, not '10'\n" + usage},
      {{"--scene", "Menu"}, 2, "", "prog: unknown option --scene\n" + usage},
      {{"--report"}, 2, "", "prog: option --report needs a value\n" + usage},
      {{"--help", "stray"}, 2, "", "prog: unexpected argument stray\n" + usage},
  };
  for (const Case& c : cases) {
    const Outcome got = Answer(c.args);
    const std::string name = c.args.front() + (c.args.size() > 1 ? " " + c.args[1] : "");
    EXPECT_EQ(got.status, c.status) << name;
    EXPECT_EQ(got.out, c.out) << name;
    EXPECT_EQ(got.err, c.err) << name;
  }
}

TEST(ScriptedCommandLine, ReadsTheSharedOptionsAndRefusesAScriptThatDoesNotLoad) {
  TempFolder folder;
  // The stream is a temporary that closes at the end of the statement, so the file is complete
  // before Read opens it.
  std::ofstream(folder.File("good.txt")) << "wait 1\n";
  std::ofstream(folder.File("bad.txt")) << "jump 3 4\n";

  ScriptedCommandLine line(kProgram,
                           {"--headless", "--frames", "7", "--input-script", folder.File("good.txt"), "--report",
                            "r.json", "--screenshot", "s.png"},
                           {}, {});
  ScriptedCommandLine::Options options;
  std::ostringstream err;
  ASSERT_TRUE(line.Read(options, err)) << err.str();
  EXPECT_TRUE(options.headless);
  EXPECT_EQ(options.frames, 7);
  ASSERT_TRUE(options.script.has_value());
  const ScriptSession::Options session = options.Session("prog", true);
  // The session points at the script inside options and holds no copy, so options must outlive it.
  EXPECT_EQ(session.script, &*options.script);
  EXPECT_EQ(session.frames, 7);
  EXPECT_EQ(session.report, "r.json");
  EXPECT_EQ(session.screenshot, "s.png");
  EXPECT_TRUE(session.endless);

  ScriptedCommandLine bad(kProgram, {"--input-script", folder.File("bad.txt")}, {}, {});
  ScriptedCommandLine::Options none;
  // The file exists but its command is unknown, so Read fails with the file, line and word in the
  // message.
  EXPECT_FALSE(bad.Read(none, err));
  EXPECT_NE(err.str().find("prog: " + folder.File("bad.txt") + ":1: unknown command 'jump'"), std::string::npos)
      << err.str();
}
