/*
 * Runs sync-moves on two small sheets written to a temporary folder and checks the exit status,
 * output and error text. Status 1 means the command ran but found no stored solution; status 2
 * means its arguments or sheets could not be used.
 */
#include <gtest/gtest.h>

#include "tests/support/TempFolder.h"
#include "tests/tool/ToolTestSupport.h"

TEST(SyncMovesCommand, NamesTheLevelsWithoutASolutionAndFailsOnBadInput) {
  TempFolder dir;
  dir.Write("Level.tsv",
            "mID\tmBoardType\tmUnlockMoveCnt\tmRow\tmCol\tmUseBlockTyps\n1\t0\t2\t5\t5\tall\n2\t0\t3\t5\t5\tall\n");
  dir.Write("Pack.tsv",
            "mID\tmGroupTypeID\tmGroupTypeName\tmCategoryID\tmCategoryName\tmPackName\tmLevelStartID\tmLevelEndID"
            "\tmUnlockStartCount\n1\t1\t1\t1\t1\t1\t1\t2\t0\n");
  // Nothing is written under levels, so both rows lack a solution; the neighbouring IDs are
  // reported as one range, 1-2.
  ToolResult r = RunTool({"sync-moves", "--sheets", dir.Path().string(), "--levels", dir.File("levels")});
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.out, "0 changes made\n");
  EXPECT_EQ(r.err, "levels 1-2: no level file with a stored solution; the rows stay\n");

  const struct {
    std::vector<std::string> args;
    std::string err;
  } cases[] = {
      {{"sync-moves", "--sheet", "x"}, "unknown option --sheet"},
      {{"sync-moves", "Level.tsv"}, "takes no file names"},
      {{"sync-moves", "--sheets", dir.File("none")}, "Level.tsv"},
  };
  for (const auto& c : cases) {
    ToolResult bad = RunTool(c.args);
    EXPECT_EQ(bad.code, 2) << c.args.back();
    EXPECT_NE(bad.err.find(c.err), std::string::npos) << bad.err;
  }
}
