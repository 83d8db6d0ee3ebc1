/*
 * Checks that a batch run over stored levels keeps good solutions, replaces broken or absent ones,
 * and treats a hopeless level differently from one the search gave up on. A test writes level
 * files from text rows plus a move list, starts CheckLevel or StoreShortestSolutions on a range of
 * ids, and drives the work to its end with RunToEnd before looking at the outcome. Results are
 * read from the captured log, the per-level report callback and the level file itself, compared
 * byte for byte where it must stay as it was.
 */
#include <map>

#include <gtest/gtest.h>

#include "board/BoardText.h"
#include "engine/log/LogCapture.h"
#include "solver/search/AutomaticBoardBuilder.h"
#include "tests/editor/BatchFixture.h"

using DataOfBoard::BoardMoves;
using DataOfBoard::BoardText;
using EMoveDir = GlobalDefine::EMoveDir;
using Move = BoardMoves::BlockMoveData;
using Rows = std::vector<std::string>;

namespace {

// A needs to go up before the red block can leave; B blocks nothing.
const Rows kLevel = {"......", "..A...", "RRA...", "......", "....BB", "......"};

// An empty move list leaves mBoardMoves as BoardFromRows made it, so passing {} stands for a level
// with no stored solution, not one with an empty list.
std::unique_ptr<DataOfBoard::BoardData> LevelWithMoves(const Rows& rows, std::vector<Move> moves) {
  auto board = BoardFromRows(rows);
  if (!moves.empty()) {
    auto list = std::make_shared<BoardMoves>();
    list->mBlockMoveDataList = std::move(moves);
    board->mBoardMoves = list;
  }
  return board;
}

// Five moves, but the map editor's solver skips the moves that lead there
// and calls it unsolvable.
const Rows kPrunedMiss = {"GGBBLC", "FFBBLC", "HKKRRJ", "HAAAAJ", "H.DDII", ".EEEII"};

class CheckLevelTest : public BatchFixture {
 protected:
  CheckLevelTest() {
    // Levels 1 to 5 get a table record here but no file; a level file exists once a test writes
    // it.
    for (uint16_t id = 1; id <= 5; ++id) AddRecord(id, 2, 6);
  }
  // Constructed before the constructor body above adds its records, and destroyed before the
  // BatchFixture base is torn down.
  BatchLevelTools mTools{4};
};

}  // namespace

// The stored moves play through: A goes up to rows 0 and 1, then the red block slides from columns
// 0-1 to 4-5, the right edge.
TEST_F(CheckLevelTest, AWorkingSolutionPasses) {
  // Block ids are row-major: A is 1, the red block 2, B 3.
  WriteLevel(1, *LevelWithMoves(kLevel, {{1, EMoveDir::Up, 1}, {2, EMoveDir::Right, 4}}));
  const std::string before = ReadLevel(1);
  Engine::LogCapture log;
  mTools.CheckLevel(1, 1);
  EXPECT_TRUE(mTools.IsCalculating());
  RunToEnd(mTools);
  // The whole log is compared, so a stray recalculation line would fail the test as well.
  EXPECT_EQ(log.Texts(), (std::vector<std::string>{"检查关卡:1", "<color=green>关卡没问题1</color>",
                                                   "<color=green>所有关卡检查完成</color>"}));
  EXPECT_EQ(ReadLevel(1), before);
  EXPECT_FALSE(mTools.IsCalculating());
}

TEST_F(CheckLevelTest, ABrokenThirdMoveIsResolvedFromTheStartingPosition) {
  // Two good moves bring the red block home; the third cannot be played.
  WriteLevel(2, *LevelWithMoves(kLevel, {{1, EMoveDir::Up, 1}, {2, EMoveDir::Right, 4}, {2, EMoveDir::Right, 1}}));
  std::vector<DataOfBoard::BoardSnapshotPtr> chain;
  ASSERT_TRUE(AutomaticBoardBuilder::SolveBoard(*BoardFromRows(kLevel), chain));
  // Solving the bare board directly gives the move count that the repair has to match. A solution
  // continued from the position after the two good moves would not play from the board in the
  // file.
  const size_t fromStart = BoardMoves::CreateFromSnapshotList(chain).Count();
  ASSERT_EQ(fromStart, 2u);

  Engine::LogCapture log;
  mTools.CheckLevel(2, 2);
  RunToEnd(mTools);
  EXPECT_EQ(log.Count("解题步骤无效,重算:2"), 1u);
  EXPECT_TRUE(log.Contains("开始算关卡:2"));
  EXPECT_TRUE(log.Contains("<color=green>关卡重算完成:</color>2 步数:2"));
  auto repaired = BoardLoader::LoadBoardDataFromFile(2);
  ASSERT_TRUE(repaired);
  EXPECT_EQ(BoardText::ToRows(*repaired), kLevel);
  EXPECT_EQ(repaired->StoredSolutionProblem(), "");
  EXPECT_EQ(repaired->mBoardMoves->Count(), fromStart);
}

TEST_F(CheckLevelTest, BrokenSolutionsOfEveryKindAreRepaired) {
  // In the last case Right 3 takes the red block from columns 0-1 to 3-4, one column short of the
  // edge.
  const std::vector<std::pair<const char*, std::vector<Move>>> broken = {
      {"no solution stored", {}},
      {"a direction that is none of the four", {{1, EMoveDir::None, 1}, {2, EMoveDir::Right, 4}}},
      {"moves that leave the red block short of the exit", {{1, EMoveDir::Up, 1}, {2, EMoveDir::Right, 3}}},
  };
  // Level 3 is written anew in each pass, so one case's repair cannot make the next case succeed.
  for (const auto& [what, moves] : broken) {
    WriteLevel(3, *LevelWithMoves(kLevel, moves));
    Engine::LogCapture log;
    mTools.CheckLevel(3, 3);
    RunToEnd(mTools);
    EXPECT_TRUE(log.Contains("<color=green>关卡重算完成:</color>3 步数:2")) << what;
    auto repaired = BoardLoader::LoadBoardDataFromFile(3);
    ASSERT_TRUE(repaired) << what;
    EXPECT_EQ(repaired->StoredSolutionProblem(), "") << what;
  }
}

TEST_F(CheckLevelTest, AnUnsolvableLevelIsDeleted) {
  // The H_3 in the exit row can never leave it.
  WriteLevel(4, *LevelWithMoves({"......", "......", "RR.AAA", "......", "......", "......"}, {}));
  Engine::LogCapture log;
  mTools.CheckLevel(4, 4);
  RunToEnd(mTools);
  EXPECT_TRUE(log.Contains("盘面无解,已删除:4"));
  EXPECT_FALSE(LevelExists(4));
}

TEST_F(CheckLevelTest, OnlyLevelsWithFilesAreChecked) {
  WriteLevel(1, *LevelWithMoves(kLevel, {{1, EMoveDir::Up, 1}, {2, EMoveDir::Right, 4}}));
  Engine::LogCapture log;
  mTools.CheckLevel(1, 4);
  RunToEnd(mTools);
  // The text carries no id, so a check of level 2, 3 or 4, which have records but no files, would
  // raise the count above 1.
  EXPECT_EQ(log.Count("检查关卡:"), 1u);
  EXPECT_EQ(mMostJobs <= 1, true);
}

TEST_F(CheckLevelTest, ALevelOnlyTheExactSearchSolvesIsRepairedNotDeleted) {
  WriteLevel(1, *LevelWithMoves(kPrunedMiss, {}));
  Engine::LogCapture log;
  mTools.CheckLevel(1, 1);
  RunToEnd(mTools);
  EXPECT_TRUE(log.Contains("<color=green>关卡重算完成:</color>1 步数:5")) << ::testing::PrintToString(log.Texts());
  auto repaired = BoardLoader::LoadBoardDataFromFile(1);
  ASSERT_TRUE(repaired);
  // Both sides go through ToRows because kPrunedMiss is not lettered in reading order; kLevel is,
  // and can be compared directly.
  EXPECT_EQ(BoardText::ToRows(*repaired), BoardText::ToRows(*BoardFromRows(kPrunedMiss)));
  EXPECT_EQ(repaired->StoredSolutionProblem(), "");
}

TEST_F(CheckLevelTest, ALevelUnsettledWithinTheSearchLimitsIsKept) {
  WriteLevel(1, *LevelWithMoves(kPrunedMiss, {}));
  const std::string before = ReadLevel(1);
  ExactSearchLimits limits;
  // Three states are far too few to settle this board, so the search ends without proof either
  // way, and the file has to survive.
  limits.maxStates = 3;
  mTools.SetExactLimits(limits);
  std::vector<BatchLevelTools::ELevelResult> results;
  // The lambda refers to a local vector while mTools lives as long as the fixture, so the run has
  // to finish before the test returns.
  mTools.SetLevelReport([&](uint16_t, BatchLevelTools::ELevelResult result) { results.push_back(result); });
  Engine::LogCapture log;
  mTools.CheckLevel(1, 1);
  RunToEnd(mTools);
  EXPECT_TRUE(log.Contains("盘面在搜索限制内未解出,保留文件:1 (0步以内无解)")) << ::testing::PrintToString(log.Texts());
  EXPECT_EQ(results, std::vector<BatchLevelTools::ELevelResult>{BatchLevelTools::ELevelResult::CheckUnsettled});
  EXPECT_EQ(ReadLevel(1), before);
}

TEST_F(CheckLevelTest, ShortestStoresTheTrulyShortestSolutionAndKeepsOneThatIs) {
  using ELevelResult = BatchLevelTools::ELevelResult;
  // Moving B first is a detour; the pruned search's 2 moves are already the shortest.
  WriteLevel(1, *LevelWithMoves(kLevel, {{3, EMoveDir::Left, 1}, {1, EMoveDir::Up, 1}, {2, EMoveDir::Right, 4}}));
  WriteLevel(2, *LevelWithMoves(kLevel, {{1, EMoveDir::Up, 1}, {2, EMoveDir::Right, 4}}));
  WriteLevel(3, *LevelWithMoves(kPrunedMiss, {}));
  WriteLevel(4, *LevelWithMoves({"......", "......", "RR.AAA", "......", "......", "......"}, {}));
  // Another way of the same length is a shortest solution too.
  WriteLevel(5, *LevelWithMoves(kLevel, {{1, EMoveDir::Down, 2}, {2, EMoveDir::Right, 4}}));
  const std::string kept = ReadLevel(2);
  const std::string alsoShortest = ReadLevel(5);
  const std::string hopeless = ReadLevel(4);
  // Keyed by id, so the comparison does not depend on the order in which the levels finish.
  std::map<uint16_t, ELevelResult> results;
  mTools.SetLevelReport([&](uint16_t id, ELevelResult result) { results[id] = result; });
  // The return value counts the levels taken on, including level 4, which ends unsettled.
  EXPECT_EQ(mTools.StoreShortestSolutions(1, 5), 5u);
  EXPECT_TRUE(mTools.IsCalculating());
  RunToEnd(mTools);
  EXPECT_EQ(results, (std::map<uint16_t, ELevelResult>{{1, ELevelResult::ShortestStored},
                                                        {2, ELevelResult::ShortestKept},
                                                        {3, ELevelResult::ShortestStored},
                                                        {4, ELevelResult::ShortestUnsettled},
                                                        {5, ELevelResult::ShortestKept}}));
  EXPECT_EQ(BoardLoader::LoadBoardDataFromFile(1)->mBoardMoves->mBlockMoveDataList,
            (std::vector<Move>{{1, EMoveDir::Up, 1}, {2, EMoveDir::Right, 4}}));
  EXPECT_EQ(ReadLevel(2), kept);
  EXPECT_EQ(ReadLevel(5), alsoShortest);
  EXPECT_EQ(BoardLoader::LoadBoardDataFromFile(3)->mBoardMoves->Count(), 5u);
  // Not this tool's to delete.
  EXPECT_EQ(ReadLevel(4), hopeless);
}
