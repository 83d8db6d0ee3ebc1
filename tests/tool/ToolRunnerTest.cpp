/*
 * Checks ToolRunner's own handling of arguments, before any command does its work: help succeeds
 * with status 0, while an empty command line or an unknown name ends with status 2 and a message
 * on the error stream.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "app/shunt-tool/commands/ToolRunner.h"

namespace {

struct Result {
  int code;
  std::string out;
  std::string err;
};

Result RunTool(std::vector<std::string> args) {
  std::ostringstream out, err;
  int code = ToolRunner::Run(args, out, err);
  return {code, out.str(), err.str()};
}

}  // namespace

TEST(ToolRunner, HelpListsCommandsAndUnknownOnesFailWithStatusTwo) {
  Result help = RunTool({"--help"});
  EXPECT_EQ(help.code, 0);
  EXPECT_NE(help.out.find("version"), std::string::npos);

  Result none = RunTool({});
  EXPECT_EQ(none.code, 2);
  EXPECT_NE(none.err.find("usage"), std::string::npos);

  Result unknown = RunTool({"frobnicate"});
  EXPECT_EQ(unknown.code, 2);
  EXPECT_NE(unknown.err.find("unknown command 'frobnicate'"), std::string::npos);

  EXPECT_EQ(RunTool({"help", "nope"}).code, 2);
}

TEST(ToolRunner, CommandHelpComesFromBothForms) {
  Result a = RunTool({"help", "version"});
  Result b = RunTool({"version", "--help"});
  EXPECT_EQ(a.code, 0);
  EXPECT_EQ(a.out, b.out);
  // rfind with position 0 can match just at the start, so this tests that the help begins with the
  // usage line.
  EXPECT_EQ(a.out.rfind("usage: shunt-tool version", 0), 0u);
}
