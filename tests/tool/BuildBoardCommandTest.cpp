/*
 * Builds levels with build-board and reads the written files back to see that they keep what the
 * options asked for: size, move count, block types and a repeatable seed. Each test works in its
 * own temporary working directory, so the relative output names land there and stray files can be
 * noticed. The stored solution is also measured against the solve command, in its exact and its
 * pruned mode.
 */
#include <gtest/gtest.h>

#include "board/BoardData.h"
#include "editor/BatchLevelTools.h"
#include "engine/io/BinaryReader.h"
#include "tests/support/WorkingFolder.h"
#include "tests/tool/ToolTestSupport.h"

using EBlockType = GlobalDefine::EBlockType;

namespace {

// Returns null both for a file that cannot be opened and for one that does not parse, so callers
// assert the pointer before using the board.
std::unique_ptr<DataOfBoard::BoardData> ReadBoard(const std::string& path) {
  auto reader = Engine::BinaryReader::FromFile(path, nullptr);
  if (!reader) return nullptr;
  auto board = std::make_unique<DataOfBoard::BoardData>();
  return board->ReadFromStream(*reader) ? std::move(board) : nullptr;
}

}  // namespace

TEST(BuildBoardCommand, BuildsALevelFileWithItsSolutionAndRepeatsItsSeed) {
  WorkingFolder folder;
  ToolResult first = RunTool({"build-board", "--moves", "6", "--size", "6", "--seed", "3", "--out", "a.bytes"});
  ASSERT_EQ(first.code, 0) << first.err;
  EXPECT_NE(first.out.find("(target 6, seed 3) in "), std::string::npos) << first.out;
  EXPECT_NE(first.out.find("wrote a.bytes"), std::string::npos) << first.out;
  auto board = ReadBoard("a.bytes");
  ASSERT_TRUE(board);
  EXPECT_EQ(board->Row(), 6);
  EXPECT_EQ(board->StoredSolutionProblem(), "");
  // The builder may miss the target by one: 5, 6 or 7 moves pass for a target of 6.
  EXPECT_LE(std::abs(static_cast<int>(board->mBoardMoves->Count()) - 6), 1);

  // The same arguments except for the output name; with an equal seed the two files must match
  // byte for byte.
  ASSERT_EQ(RunTool({"build-board", "--moves", "6", "--size", "6", "--seed", "3", "--out", "b.bytes"}).code, 0);
  EXPECT_EQ(folder.Read("a.bytes"), folder.Read("b.bytes"));
  // The build's scratch library stays out of the working directory.
  EXPECT_EQ(folder.Names(), (std::vector<std::string>{"a.bytes", "b.bytes"}));
}

// The builder measures with the pruned search; seed 11 of this build gives a
// board whose pruned solution is a move longer than its shortest.
TEST(BuildBoardCommand, StoresTheShortestSolution) {
  WorkingFolder folder;
  ToolResult built = RunTool({"build-board", "--moves", "12", "--size", "7", "--seed", "11", "--out", "d.bytes"});
  ASSERT_EQ(built.code, 0) << built.err;
  auto board = ReadBoard("d.bytes");
  // The moves are checked along with the board because the lines below read their count.
  ASSERT_TRUE(board && board->mBoardMoves);
  EXPECT_EQ(board->StoredSolutionProblem(), "");
  const std::string stored = std::to_string(board->mBoardMoves->Count());
  // The line break in front makes the number match whole: 12 moves must not be found at the end of
  // 112 moves.
  EXPECT_NE(built.out.find("\n" + stored + " moves (target 12, seed 11)"), std::string::npos) << built.out;
  ToolResult exact = RunTool({"solve", "d.bytes", "--exact"});
  EXPECT_EQ(exact.out.substr(0, exact.out.find('\n')), "有解:" + stored + "步");
  ToolResult pruned = RunTool({"solve", "d.bytes", "--no-library"});
  // Guards the seed: if the pruned search also found the shortest length, the checks above would
  // pass without showing that the builder corrects it. Should this fail, the test needs another
  // seed.
  EXPECT_NE(pruned.out.substr(0, pruned.out.find('\n')), "有解:" + stored + "步") << "the seed no longer shows it";
}

TEST(BuildBoardCommand, KeepsToTheAllowedTypes) {
  WorkingFolder folder;
  ToolResult built =
      RunTool({"build-board", "--moves", "5", "--size", "5", "--types", "h2,v2", "--seed", "8", "--out", "c.bytes"});
  ASSERT_EQ(built.code, 0) << built.err;
  auto board = ReadBoard("c.bytes");
  ASSERT_TRUE(board);
  // The red block needs no exception, being an H_2 itself.
  for (const auto& block : board->BlockDic()) {
    EXPECT_TRUE(block.Type() == EBlockType::H_2 || block.Type() == EBlockType::V_2);
  }
}

TEST(BuildBoardCommand, BadArgumentsEndWithStatusTwo) {
  WorkingFolder folder;
  // In order: no move count, a size too large, zero moves, no output file, an unknown type, an
  // output folder that does not exist, and a surplus argument.
  const std::vector<std::vector<std::string>> bad = {
      {"build-board", "--size", "6", "--out", "x.bytes"},
      {"build-board", "--moves", "6", "--size", "9", "--out", "x.bytes"},
      {"build-board", "--moves", "0", "--size", "6", "--out", "x.bytes"},
      {"build-board", "--moves", "6", "--size", "6"},
      {"build-board", "--moves", "6", "--size", "6", "--types", "h2,x9", "--out", "x.bytes"},
      {"build-board", "--moves", "6", "--size", "6", "--out", "missing/x.bytes"},
      {"build-board", "--moves", "6", "--size", "6", "--out", "x.bytes", "extra"},
  };
  for (const auto& args : bad) {
    ToolResult result = RunTool(args);
    EXPECT_EQ(result.code, 2) << ::testing::PrintToString(args);
    EXPECT_NE(result.err.find("shunt-tool build-board: "), std::string::npos) << result.err;
  }
  // Refused commands leave nothing behind, and the missing output folder is not created either.
  EXPECT_TRUE(folder.Names().empty());
}
