/*
 * Runs the climb command and reads the level files it writes back through ReadLevel, to check the
 * board itself and not just the printed report. The first test climbs from a size and then from
 * the level it has just written; the second covers a target out of reach and arguments that are
 * refused. Exit status 0 stands for a target reached, 1 for one missed with the best level still
 * written, and 2 for bad arguments with no file.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "board/BoardText.h"
#include "tests/support/TempFolder.h"
#include "tests/tool/LevelFiles.h"
#include "tests/tool/ToolTestSupport.h"

using namespace DataOfBoard;

TEST(ClimbCommand, WritesTheHardestStartOfTheBestClimbAndClimbsOnFromALevel) {
  TempFolder folder;
  const std::string out = folder.File("climbed.bytes");
  // Two runs from seed 3 use seeds 3 and 4, and both must show up on the error stream.
  ToolResult result = RunTool({"climb", "--size", "6", "--target", "14", "--types", "h2,h3,v2,v3", "--seed", "3",
                               "--runs", "2", "--out", out});
  ASSERT_EQ(result.code, 0) << result.err;
  EXPECT_NE(result.err.find("seed 3: "), std::string::npos) << result.err;
  EXPECT_NE(result.err.find("seed 4: "), std::string::npos) << result.err;
  EXPECT_NE(result.out.find("wrote " + out + "\n"), std::string::npos) << result.out;
  auto written = ReadLevel(out);
  ASSERT_TRUE(written);
  // The target is a lower bound, so a longer solution passes too. An empty problem text means the
  // stored solution holds for the board.
  EXPECT_GE(written->mUseSteps, 14);
  EXPECT_EQ(written->StoredSolutionProblem(), "");
  // With h2, h3, v2 and v3 allowed, neither a 4 nor an s may appear among the types used.
  EXPECT_EQ(written->GetUsedBlockTypeString().find_first_of("4s"), std::string::npos);

  // From that level with its own length as the target: its layout is met at
  // once, and the same start comes back.
  const std::string again = folder.File("again.bytes");
  // The length is taken from the file and not fixed at 14, since the climb may have gone past its
  // target.
  ToolResult from = RunTool({"climb", out, "--target", std::to_string(written->mUseSteps), "--out", again, "--json"});
  ASSERT_EQ(from.code, 0) << from.err;
  EXPECT_NE(from.out.find("\"moves\":" + std::to_string(written->mUseSteps) + ",\"reached\":true"), std::string::npos)
      << from.out;
  EXPECT_NE(from.out.find("\"steps\":[1]"), std::string::npos) << from.out;
  EXPECT_EQ(BoardText::ToRows(*ReadLevel(again)), BoardText::ToRows(*written));
}

TEST(ClimbCommand, AMissedTargetStillWritesTheBestAndBadArgumentsWriteNothing) {
  TempFolder folder;
  const std::string out = folder.File("out.bytes");
  // 200 moves is far out of reach for 30 steps on a 5x5 board, so the run has to end with its best
  // and status 1.
  ToolResult missed = RunTool({"climb", "--size", "5", "--target", "200", "--steps", "30", "--out", out});
  EXPECT_EQ(missed.code, 1) << missed.err;
  EXPECT_TRUE(ReadLevel(out));

  struct Case {
    std::vector<std::string> args;
    std::string err;
  };
  // The cases share this path, so a single check after the loop shows that none of them wrote a
  // file.
  const std::string none = folder.File("none.bytes");
  // The fifth case reads the 5x5 level written by the missed run above and asks for size 6, so
  // that run has to come first.
  const Case cases[] = {
      {{"climb", "--target", "20", "--out", none}, "needs --size (or FROM) and --target"},
      {{"climb", "--size", "6", "--target", "20"}, "needs --out FILE"},
      {{"climb", "--size", "9", "--target", "20", "--out", none}, "--size"},
      {{"climb", "--size", "6", "--target", "20", "--types", "h2,x9", "--out", none}, "--types takes all or"},
      {{"climb", out, "--size", "6", "--target", "20", "--out", none}, "FROM's board is not 6 x 6"},
      {{"climb", folder.File("missing.bytes"), "--target", "20", "--out", none}, "missing.bytes"},
  };
  for (const Case& c : cases) {
    ToolResult result = RunTool(c.args);
    EXPECT_EQ(result.code, 2) << ::testing::PrintToString(c.args) << result.err;
    EXPECT_NE(result.err.find(c.err), std::string::npos) << ::testing::PrintToString(c.args) << result.err;
  }
  EXPECT_FALSE(std::filesystem::exists(none));
}
