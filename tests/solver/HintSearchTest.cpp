#include <random>

#include <gtest/gtest.h>

#include "board/BoardData.h"
#include "board/BoardText.h"
#include "solver/search/HintSearch.h"
#include "tests/solver/oracle/ExactReferenceSolver.h"
#include "tests/solver/oracle/RandomBoards.h"

using DataOfBoard::BoardData;
using EMoveDir = GlobalDefine::EMoveDir;
using EStatus = HintSearch::EStatus;

namespace {

// Random slides, as a player wanders: afterwards the block ids are no
// longer in the order of their top-left cells, as on a board in play.
void Wander(BoardData& board, std::mt19937& random, int slides) {
  const EMoveDir dirs[] = {EMoveDir::Left, EMoveDir::Right, EMoveDir::Up, EMoveDir::Down};
  for (int i = 0; i < slides; ++i) {
    std::vector<uint8_t> ids;
    for (const auto& block : board.BlockDic()) ids.push_back(block.BlockID());
    const uint8_t id = ids[static_cast<size_t>(Oracle::Draw(random, static_cast<int>(ids.size())))];
    board.TryBlockMove(id, dirs[Oracle::Draw(random, 4)]);
  }
}

bool ReplayWins(const BoardData& from, const DataOfBoard::BoardMoves& moves) {
  auto board = BoardData::CreateFromSnapshot(*from.CreateSnapshot());
  for (const auto& move : moves.mBlockMoveDataList) {
    for (int step = 0; step < move.mStep; ++step) {
      if (!board->TryBlockMove(move.mBlockID, move.mMoveDir)) return false;
    }
  }
  const auto* red = board->GetRedBlock();
  return red && red->HasCell(board->GetExitCell());
}

}  // namespace

TEST(HintSearch, FindsAShortestWayOnFromWanderedBoards) {
  std::mt19937 random(23);
  int checked = 0;
  for (int i = 0; i < 200 && checked < 25; ++i) {
    auto board = Oracle::RandomBoard(random, {6, 9});
    Wander(*board, random, 40);
    const auto* red = board->GetRedBlock();
    if (red->HasCell(board->GetExitCell())) continue;
    const auto reference = Oracle::SolveExactly(*board, 40, 2'000'000);
    if (reference.end != Oracle::ExactReferenceResult::EEnd::Solved) continue;
    ++checked;
    HintSearch search(*board, 40, {});
    ASSERT_EQ(search.Run(), EStatus::Solved) << DataOfBoard::BoardText::ToString(*board);
    EXPECT_EQ(static_cast<int>(search.Solution()->Count()), reference.moves) << DataOfBoard::BoardText::ToString(*board);
    EXPECT_TRUE(ReplayWins(*board, *search.Solution())) << DataOfBoard::BoardText::ToString(*board);
    // 8, 16, 32, then the bound of 40.
    EXPECT_LE(search.Slices(), reference.moves <= 8 ? 1 : reference.moves <= 16 ? 2 : reference.moves <= 32 ? 3 : 4);
  }
  EXPECT_EQ(checked, 25);
}

// Given the start's shortest solution, as the game gives a level's stored
// one: the same length as the plain reference from every wandered board, a
// board on the path answered from the path alone, and a path of another
// board (whose states never match) changing nothing.
TEST(HintSearch, WithTheStoredSolutionStillFindsAShortestWay) {
  std::mt19937 random(25);
  int checked = 0, onPath = 0, foreign = 0;
  std::vector<DataOfBoard::BoardSnapshotPtr> otherPath;
  for (int i = 0; i < 2000 && checked < 40; ++i) {
    const auto start = Oracle::RandomBoard(random, {6, 9 + i % 3});
    const auto stored = Oracle::SolveExactly(*start, 40, 2'000'000);
    if (stored.end != Oracle::ExactReferenceResult::EEnd::Solved || stored.moves < 4) continue;
    const int s = stored.moves;
    std::unique_ptr<BoardData> board;
    int slides = 0;
    if (checked % 4 == 1) {
      const auto index = static_cast<size_t>(Oracle::Draw(random, s));
      board = BoardData::CreateFromSnapshot(*stored.chain[index]);
    } else {
      board = BoardData::CreateFromSnapshot(*start->CreateSnapshot());
      slides = 1 + Oracle::Draw(random, 20);
      Wander(*board, random, slides);
    }
    if (board->GetRedBlock()->HasCell(board->GetExitCell())) continue;
    const auto reference = Oracle::SolveExactly(*board, 60, 500'000);
    if (reference.end != Oracle::ExactReferenceResult::EEnd::Solved) continue;
    ++checked;
    const bool useOther = checked % 5 == 0 && !otherPath.empty();
    foreign += useOther;
    HintSearch search(*board, slides + s, {}, useOther ? otherPath : stored.chain);
    const std::string text = DataOfBoard::BoardText::ToString(*board);
    ASSERT_EQ(search.Run(), EStatus::Solved) << text;
    EXPECT_EQ(static_cast<int>(search.Solution()->Count()), reference.moves) << text;
    EXPECT_TRUE(ReplayWins(*board, *search.Solution())) << text;
    if (slides == 0 && !useOther) {
      ++onPath;
      EXPECT_EQ(search.StatesVisited(), 1u) << text;
    }
    otherPath = stored.chain;
  }
  EXPECT_EQ(checked, 40);
  EXPECT_GE(onPath, 5);
  EXPECT_GE(foreign, 4);
}

TEST(HintSearch, EndsOverBudgetOrWithNoSolution) {
  // The red block walled in by a horizontal block in its row.
  auto walled = DataOfBoard::BoardText::FromRows({"......", "......", "RR.AA.", "......", "......", "......"});
  EXPECT_EQ(HintSearch(*walled, 30, {}).Run(), EStatus::NoSolution);

  // A board some moves away: a bound below its distance, or a budget of
  // ten states, is too little.
  std::mt19937 random(5);
  std::unique_ptr<BoardData> far;
  int moves = 0;
  while (moves < 6) {
    far = Oracle::RandomBoard(random, {6, 10});
    HintSearch found(*far, 40, {});
    moves = found.Run() == EStatus::Solved ? static_cast<int>(found.Solution()->Count()) : 0;
  }
  EXPECT_EQ(HintSearch(*far, moves - 1, {}).Run(), EStatus::OverBudget);
  EXPECT_EQ(HintSearch(*far, 30, {10, 100}).Run(), EStatus::OverBudget);

  // A stop requested before the first slice leaves the search running.
  std::stop_source stop;
  stop.request_stop();
  HintSearch stopped(*far, 30, {});
  EXPECT_EQ(stopped.Run(stop.get_token()), EStatus::Running);
  EXPECT_EQ(stopped.Slices(), 0);
  EXPECT_EQ(stopped.Step(), EStatus::Solved);
}
