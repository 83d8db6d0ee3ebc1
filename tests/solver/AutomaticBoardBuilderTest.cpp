#include <gtest/gtest.h>

#include "board/BoardMoves.h"
#include "engine/log/LogCapture.h"
#include "solver/search/AutomaticBoardBuilder.h"
#include "solver/search/BoardHashLibrary.h"
#include "tests/board/BoardRows.h"
#include "tests/solver/HashLibraryFolder.h"

using DataOfBoard::BoardData;
using DataOfBoard::BoardMoves;
using DataOfBoard::BoardSnapshotPtr;
using EMoveDir = GlobalDefine::EMoveDir;
using Move = BoardMoves::BlockMoveData;
using Rows = std::vector<std::string>;

namespace {

// A search with a freshly loaded, empty hash library.
class Solver : public ::testing::Test {
 protected:
  void SetUp() override { BoardHashLibrary::Load(); }

  struct Result {
    std::unique_ptr<BoardData> goal;
    std::vector<BoardSnapshotPtr> chain;
    std::vector<Move> moves;
    SearchStats stats;
  };

  static Result Solve(const BoardData& board, int maxSteps = AutomaticBoardBuilder::kSolveMaxSteps) {
    Result result;
    result.goal = AutomaticBoardBuilder::CalculateBoardMoves(board, maxSteps, result.chain,
                                                             &AutomaticBoardBuilder::IsSnapshotReachTheGoal_RedFindExit,
                                                             nullptr, &result.stats);
    result.moves = BoardMoves::CreateFromSnapshotList(result.chain).mBlockMoveDataList;
    return result;
  }

  static int16_t Recorded(const BoardData& board) {
    return BoardHashLibrary::CheckHash(board.CreateSnapshot()->Hash());
  }

  HashLibraryFolder mFolder;
};

// Blocks are numbered in row-major order of their top-left cells: in this
// board A is block 1 and the red block 2.
const Rows kBlockedByV2 = {"......", "....A.", "RR..A.", "......", "......", "......"};

}  // namespace

TEST_F(Solver, AClearExitRowIsOneMoveWhateverTheDistance) {
  auto board = BoardFromRows({"......", "......", "RR....", "......", "....A.", "....A."});
  Result result = Solve(*board);
  ASSERT_TRUE(result.goal);
  EXPECT_EQ(result.goal->mUseSteps, 1);
  ASSERT_EQ(result.chain.size(), 2u);
  EXPECT_EQ(result.chain.front()->Hash(), board->CreateSnapshot()->Hash());
  EXPECT_EQ(result.chain.back()->Hash(), result.goal->CreateSnapshot()->Hash());
  EXPECT_EQ(result.moves, (std::vector<Move>{{1, EMoveDir::Right, 4}}));
  EXPECT_EQ(Recorded(*board), 1);
}

TEST_F(Solver, ABlockThatCanLeaveBothWaysLeavesUpwards) {
  auto board = BoardFromRows(kBlockedByV2);
  Result result = Solve(*board);
  ASSERT_TRUE(result.goal);
  EXPECT_EQ(result.goal->mUseSteps, 2);
  EXPECT_EQ(result.moves, (std::vector<Move>{{1, EMoveDir::Up, 1}, {2, EMoveDir::Right, 4}}));
  EXPECT_EQ(result.chain.size(), 3u);
  EXPECT_EQ(Recorded(*board), 2);
}

TEST_F(Solver, ARedBlockBoxedInForGoodIsRecordedAsNoAnswer) {
  // The H_3 can never leave the exit row.
  auto board = BoardFromRows({"......", "......", "RRBBB.", "......", "......", "......"});
  std::vector<BoardSnapshotPtr> untouched = {board->CreateSnapshot()};
  Result result;
  result.chain = untouched;
  result.goal = AutomaticBoardBuilder::CalculateBoardMoves(
      *board, 50, result.chain, &AutomaticBoardBuilder::IsSnapshotReachTheGoal_RedFindExit, nullptr, &result.stats);
  EXPECT_FALSE(result.goal);
  EXPECT_EQ(result.chain, untouched);
  EXPECT_LT(result.stats.mPasses, 50);
  EXPECT_EQ(Recorded(*board), BoardHashLibrary::NoAnswer);
}

TEST_F(Solver, MeetingAStateKnownUnsolvableEndsTheSearchAtThatLevel) {
  auto board = BoardFromRows(kBlockedByV2);
  // What a search of another board found out earlier: the state after A's
  // move up has no solution.
  auto known = BoardFromRows({"....A.", "....A.", "RR....", "......", "......", "......"});
  BoardHashLibrary::Add(known->CreateSnapshot()->Hash(), BoardHashLibrary::NoAnswer);
  Result result = Solve(*board);
  EXPECT_FALSE(result.goal);
  EXPECT_EQ(result.stats.mPasses, 1);
  EXPECT_EQ(Recorded(*board), BoardHashLibrary::NoAnswer);
}

TEST_F(Solver, TheStartItselfIsNeverTheGoal) {
  // The red block covers the exit already; the first child that still has
  // it there (block 2 moving up) is the goal, one move away.
  auto board = BoardFromRows({"......", "......", "....RR", "......", "A.....", "A....."});
  Result result = Solve(*board);
  ASSERT_TRUE(result.goal);
  EXPECT_EQ(result.goal->mUseSteps, 1);
  EXPECT_EQ(result.moves, (std::vector<Move>{{2, EMoveDir::Up, 1}}));
}

TEST_F(Solver, MoveLimitsBoundTheSearchAndRecordNothingWhenReached) {
  auto board = BoardFromRows(kBlockedByV2);
  struct Case {
    int maxSteps;
    bool solved;
  };
  for (const Case& c : {Case{-1, false}, Case{0, false}, Case{1, false}, Case{2, true}}) {
    BoardHashLibrary::Load();
    std::vector<BoardSnapshotPtr> chain = {board->CreateSnapshot()};
    auto goal = AutomaticBoardBuilder::CalculateBoardMoves(
        *board, c.maxSteps, chain, &AutomaticBoardBuilder::IsSnapshotReachTheGoal_RedFindExit, nullptr);
    EXPECT_EQ(goal != nullptr, c.solved) << c.maxSteps;
    EXPECT_EQ(chain.size(), c.solved ? 3u : 1u) << c.maxSteps;
    EXPECT_EQ(BoardHashLibrary::Count(), c.solved ? 1u : 0u) << c.maxSteps;
  }
}

// Every goal test of the search fails for want of the red block; the log
// says so once, not once a slide.
TEST_F(Solver, ABoardWithoutRedBlockLogsItOnceAndHasNoAnswer) {
  auto board = BoardFromRows({"......", "......", "AA....", "......", "......", "......"});
  Engine::LogCapture log;
  Result result = Solve(*board);
  EXPECT_FALSE(result.goal);
  EXPECT_GT(result.stats.mSlideResults, 1u);
  EXPECT_EQ(log.Count("IsSnapshotReachTheGoal: No red block on the board!"), 1u);
  EXPECT_EQ(Recorded(*board), BoardHashLibrary::NoAnswer);
}

TEST_F(Solver, SolveBoardUsesTheLimitOfFiftyAndLogsItsTime) {
  auto board = BoardFromRows(kBlockedByV2);
  Engine::LogCapture log;
  std::vector<BoardSnapshotPtr> chain;
  EXPECT_TRUE(AutomaticBoardBuilder::SolveBoard(*board, chain));
  EXPECT_EQ(chain.size(), 3u);
  ASSERT_EQ(log.Texts().size(), 1u);
  // "解题时间:" + seconds with two decimals + "秒"
  const std::string text = log.Texts()[0];
  const std::string head = "解题时间:", tail = "秒";
  ASSERT_GT(text.size(), head.size() + tail.size() + 3) << text;
  EXPECT_EQ(text.substr(0, head.size()), head);
  EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
  const std::string seconds = text.substr(head.size(), text.size() - head.size() - tail.size());
  EXPECT_EQ(seconds.find_first_not_of("0123456789."), std::string::npos) << seconds;
  EXPECT_EQ(seconds.find('.'), seconds.size() - 3) << seconds;

  auto boxed = BoardFromRows({"......", "......", "RRBBB.", "......", "......", "......"});
  EXPECT_FALSE(AutomaticBoardBuilder::SolveBoard(*boxed, chain));
  EXPECT_EQ(chain.size(), 3u) << "an unsolved board leaves the list alone";
}

TEST_F(Solver, OtherGoalsAndFiltersPlugIn) {
  // Goal: red at the left end of the exit row with at most one empty cell
  // from column 2 to the exit; block 1 (C) closes the gap by moving down.
  auto board = BoardFromRows({"..C...", "..C...", "RR.BB.", "......", "......", "......"});
  std::vector<BoardSnapshotPtr> chain;
  auto goal = AutomaticBoardBuilder::CalculateBoardMoves(
      *board, 10, chain, &AutomaticBoardBuilder::IsSnapshotReachTheGoal_RedLeftAndBlocked,
      &AutomaticBoardBuilder::MoveFilter_RedNotMove);
  ASSERT_TRUE(goal);
  EXPECT_EQ(BoardMoves::CreateFromSnapshotList(chain).mBlockMoveDataList, (std::vector<Move>{{1, EMoveDir::Down, 1}}));

  // A goal or filter of the caller's own is handed real snapshots and boards.
  int filterCalls = 0;
  BlockMoveFilterDelegate onlyBlockThree = [&](const BoardData& state, const DataOfBoard::BlockData& block) {
    ++filterCalls;
    EXPECT_EQ(state.BlockDic().Count(), 3u);
    return block.BlockID() == 3;
  };
  CheckGoalDelegate exitTaken = [](const DataOfBoard::BoardSnapshot& snapshot) { return snapshot.Code(2, 5) != 0; };
  goal = AutomaticBoardBuilder::CalculateBoardMoves(*board, 10, chain, exitTaken, onlyBlockThree);
  ASSERT_TRUE(goal);
  EXPECT_EQ(BoardMoves::CreateFromSnapshotList(chain).mBlockMoveDataList, (std::vector<Move>{{3, EMoveDir::Right, 1}}));
  EXPECT_EQ(filterCalls, 3) << "asked once per block of the one parent";
}

TEST(SolverGoals, RedLeftAndBlockedCountsTheEmptyCellsFromColumnTwo) {
  struct Case {
    Rows exitRow;  // row 2 of a 6x6 board
    bool goal;
  };
  const Case cases[] = {
      {{"RRAA.."}, false},  // two empty cells
      {{"RRAAA."}, true},   // one
      {{"RRAABB"}, true},   // none
      {{".RRAAA"}, false},  // red not at the left border
      {{"AA...."}, false},  // no red block (logged)
  };
  for (const Case& c : cases) {
    Rows rows = {"......", "......", c.exitRow[0], "......", "......", "......"};
    auto board = BoardFromRows(rows);
    EXPECT_EQ(AutomaticBoardBuilder::IsSnapshotReachTheGoal_RedLeftAndBlocked(*board->CreateSnapshot()), c.goal)
        << c.exitRow[0];
  }
  auto redOnExit = BoardFromRows({"......", "......", "....RR", "......", "......", "......"});
  EXPECT_TRUE(AutomaticBoardBuilder::IsSnapshotReachTheGoal_RedFindExit(*redOnExit->CreateSnapshot()));
  Engine::LogCapture log;
  EXPECT_FALSE(AutomaticBoardBuilder::IsSnapshotReachTheGoal_RedFindExit(*BoardData(6, 6).CreateSnapshot()));
  EXPECT_EQ(log.Texts(), std::vector<std::string>{"IsSnapshotReachTheGoal: No red block on the board!"});
}

TEST(SolverGoals, RangeIncreaseComparesAxisSumsPerBlock) {
  using Ranges = std::vector<DataOfBoard::BlockMoveableData>;
  const Ranges old = {{1, 1, 2, 0, 0}, {2, 0, 0, 3, 0}};
  struct Case {
    Ranges now;
    bool increased;
  };
  const Case cases[] = {
      {{{1, 1, 2, 0, 0}, {2, 0, 0, 3, 0}}, false},  // the same
      {{{1, 3, 0, 0, 0}, {2, 0, 0, 0, 3}}, false},  // shifted along the axis, same sums
      {{{1, 2, 2, 0, 0}, {2, 0, 0, 1, 0}}, true},   // block 1 gained left
      {{{1, 0, 0, 0, 0}, {2, 0, 0, 3, 1}}, true},   // block 2 gained down, block 1 lost
      {{{2, 0, 0, 3, 0}, {1, 1, 2, 0, 0}}, false},  // order of the maps does not matter
      {{{1, 1, 2, 0, 0}, {9, 5, 5, 5, 5}}, false},  // a block the old state lacks is not compared
  };
  for (const Case& c : cases) EXPECT_EQ(AutomaticBoardBuilder::IsMoveRangeIncreased(old, c.now), c.increased);
}
