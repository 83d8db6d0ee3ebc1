#include <filesystem>

#include <gtest/gtest.h>
#include <unistd.h>

#include "tests/support/TempFolder.h"
#include "tests/tool/ToolTestSupport.h"

namespace {

struct Case {
  std::vector<std::string> args;  // "@" stands for the path
  std::string command;
};

const std::vector<Case> kCases = {
    {{"show", "@"}, "show"},
    {{"hash", "@"}, "hash"},
    {{"solve", "@", "--no-library"}, "solve"},
    {{"solve", "@", "--exact"}, "solve"},
    {{"prefs", "dump", "--file", "@"}, "prefs"},
    {{"prefs", "get", "CurLevel", "--file", "@"}, "prefs"},
    {{"prefs", "set", "CurLevel", "3", "--file", "@"}, "prefs"},
    {{"tables", "dump", "@", "--table", "Level"}, "tables"},
};

std::vector<std::string> With(const std::vector<std::string>& args, const std::string& path) {
  std::vector<std::string> filled = args;
  for (std::string& arg : filled) {
    if (arg == "@") arg = path;
  }
  return filled;
}

}  // namespace

// A folder or a file that cannot be read where a file is expected: every
// command says so and ends with status 2, leaving the path as it was.
TEST(PathArguments, AFolderOrAnUnreadableFileIsAClearErrorWithStatusTwo) {
  TempFolder dir;
  std::filesystem::create_directories(dir.Path() / "folder");
  dir.Write("folder/inside", "x");
  dir.Write("locked", "secret");
  std::filesystem::permissions(dir.File("locked"), std::filesystem::perms::none);
  std::vector<std::string> paths = {dir.File("folder")};
  // Permissions do not stop the super-user.
  if (geteuid() != 0) paths.push_back(dir.File("locked"));
  for (const std::string& path : paths) {
    for (const Case& c : kCases) {
      const std::vector<std::string> args = With(c.args, path);
      const ToolResult result = RunTool(args);
      EXPECT_EQ(result.code, 2) << ::testing::PrintToString(args);
      EXPECT_NE(result.err.find("shunt-tool " + c.command + ": "), std::string::npos) << result.err;
      EXPECT_NE(result.err.find(path), std::string::npos) << result.err;
      EXPECT_EQ(result.out, "") << ::testing::PrintToString(args);
    }
  }
  EXPECT_EQ(dir.Read("folder/inside"), "x");
  EXPECT_EQ(dir.Names(), (std::vector<std::string>{"folder", "locked"}));
}
