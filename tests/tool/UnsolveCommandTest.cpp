#include <filesystem>

#include <gtest/gtest.h>

#include "board/BoardText.h"
#include "engine/io/BinaryReader.h"
#include "engine/io/BinaryWriter.h"
#include "tests/support/TempFolder.h"
#include "tests/tool/LevelFiles.h"
#include "tests/tool/ToolTestSupport.h"

using namespace DataOfBoard;

namespace {

// 5x5: the V_2 in the last column stands in one of four places, the red block
// anywhere in its row that the V_2 leaves free: 14 states, 2 of them goals.
// The hardest start has the V_2 in the exit row and the red block at the
// left: 2 moves.
const std::vector<std::string> kSmall = {".....", ".....", "..RRA", "....A", "....."};
const std::vector<std::string> kHardest = {".....", "....A", "RR..A", ".....", "....."};
// The H_2 in the exit row never lets the red block through.
const std::vector<std::string> kBoxed = {".....", ".....", "RR.AA", ".....", "....."};

}  // namespace

TEST(UnsolveCommand, WritesTheHardestStartWithItsShortestSolution) {
  TempFolder folder;
  const std::string out = folder.File("hardest.bytes");
  ToolResult result = RunTool({"unsolve", WriteLevel(folder, "small.bytes", kSmall), "--out", out});
  ASSERT_EQ(result.code, 0) << result.err;
  EXPECT_EQ(result.out.substr(0, result.out.find("time: ")),
            ".....\n....A\nRR..A\n.....\n.....\nhardest start: 2 moves (6 states that far)\n"
            "set: 14 states, 2 with the red block on the exit\n");
  EXPECT_NE(result.out.find("wrote " + out + "\n"), std::string::npos) << result.out;
  auto written = ReadLevel(out);
  EXPECT_EQ(BoardText::ToRows(*written), kHardest);
  EXPECT_EQ(written->mUseSteps, 2);
  EXPECT_EQ(written->StoredSolutionProblem(), "");

  ToolResult json = RunTool({"unsolve", folder.File("small.bytes"), "--out", out, "--json"});
  ASSERT_EQ(json.code, 0) << json.err;
  const std::string head = "{\"moves\":2,\"hardest_starts\":6,\"states\":14,\"goals\":2,\"slide_results\":";
  EXPECT_EQ(json.out.substr(0, head.size()), head) << json.out;
  EXPECT_NE(json.out.find(",\"solution\":[[2,\"Up\",1],[1,\"Right\",3]],\"out\":\"" + out + "\"}\n"),
            std::string::npos)
      << json.out;
}

TEST(UnsolveCommand, RefusesSetsWithoutAGoalOrOverTheCapAndWritesNothing) {
  TempFolder folder;
  const std::string out = folder.File("out.bytes");
  struct Case {
    std::vector<std::string> args;
    int code;
    std::string err;
  };
  const Case cases[] = {
      {{"unsolve", WriteLevel(folder, "boxed.bytes", kBoxed), "--out", out}, 1,
       "shunt-tool unsolve: none of the layout's 3 states has the red block on the exit\n"},
      {{"unsolve", WriteLevel(folder, "small.bytes", kSmall), "--out", out, "--max-states", "10"}, 1,
       "the layout has more than 10 states"},
      {{"unsolve", folder.File("small.bytes")}, 2, "needs --out FILE"},
      {{"unsolve", folder.File("small.bytes"), "--out", out, "--max-states", "0"}, 2, "--max-states"},
      {{"unsolve", folder.File("missing.bytes"), "--out", out}, 2, "missing.bytes"},
  };
  for (const Case& c : cases) {
    ToolResult result = RunTool(c.args);
    EXPECT_EQ(result.code, c.code) << ::testing::PrintToString(c.args) << result.err;
    EXPECT_NE(result.err.find(c.err), std::string::npos) << ::testing::PrintToString(c.args) << result.err;
    EXPECT_FALSE(std::filesystem::exists(out)) << ::testing::PrintToString(c.args);
  }
}
