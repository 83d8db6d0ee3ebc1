#include <algorithm>
#include <random>

#include <gtest/gtest.h>

#include "board/BoardMoves.h"
#include "board/BoardText.h"
#include "solver/core/ExactStateCodec.h"
#include "solver/core/SearchBoard.h"
#include "solver/layouts/Unsolver.h"
#include "tests/board/BoardRows.h"
#include "tests/solver/oracle/PlainUnsolve.h"
#include "tests/solver/oracle/RandomBoards.h"

using DataOfBoard::BoardData;
using DataOfBoard::BoardMoves;
using DataOfBoard::BoardSnapshot;
using DataOfBoard::BoardSnapshotPtr;
using EOutcome = UnsolveResult::EOutcome;
using EMoveDir = GlobalDefine::EMoveDir;

using Oracle::Codes;
using Oracle::RedOnExit;
using Reference = Oracle::PlainUnsolve;

namespace {

// Plays the chain's moves from its first board and answers whether each
// reaches the next snapshot and the last puts the red block on the exit.
bool ChainPlays(const std::vector<BoardSnapshotPtr>& chain) {
  if (chain.empty()) return false;
  const BoardMoves moves = BoardMoves::CreateFromSnapshotList(chain);
  if (moves.Count() + 1 != chain.size()) return false;
  auto play = BoardData::CreateFromSnapshot(*chain.front());
  for (size_t i = 0; i < moves.Count(); ++i) {
    const auto& move = moves.mBlockMoveDataList[i];
    for (int cell = 0; cell < move.mStep; ++cell) {
      if (!play->TryBlockMove(move.mBlockID, move.mMoveDir)) return false;
    }
    if (Codes(*play->CreateSnapshot()) != Codes(*chain[i + 1])) return false;
  }
  // The goal is judged on the board as a snapshot rebuilds it, where block
  // order (and so which red block counts) follows the anchors of the moment.
  return RedOnExit(*BoardData::CreateFromSnapshot(*play->CreateSnapshot()));
}

TEST(UnsolverTest, FindsTheFarthestStateOfASmallLayout) {
  // The V_2 (block 1) can stand in rows 0-1, 1-2, 2-3 or 3-4 of the last
  // column; the red block anywhere in its row that the V_2 leaves free.
  // 3 x 4 states with the red block in columns 0-2, and 2 goals with it on
  // the exit; a start with the V_2 in the exit row needs 2 moves (the V_2
  // out, the red block home), any other 1. Of the six 2-move starts the
  // smallest key holds the V_2 in rows 1-2 and the red block at the left.
  auto board = BoardFromRows({".....", "....A", "..RRA", ".....", "....."});
  Unsolver unsolver;
  const UnsolveResult result = unsolver.Run(*board, 1000);
  ASSERT_EQ(result.mOutcome, EOutcome::Hardest);
  EXPECT_EQ(result.mStates, 14u);
  EXPECT_EQ(result.mGoals, 2u);
  EXPECT_EQ(result.mMoves, 2);
  EXPECT_EQ(result.mHardestCount, 6u);
  EXPECT_EQ(DataOfBoard::BoardText::ToRows(*BoardData::CreateFromSnapshot(*result.mHardest)),
            (std::vector<std::string>{".....", "....A", "RR..A", ".....", "....."}));
  // Up comes before Down, and block 1 before the red block.
  const BoardMoves moves = BoardMoves::CreateFromSnapshotList(result.mChain);
  EXPECT_EQ(moves.mBlockMoveDataList,
            (std::vector<BoardMoves::BlockMoveData>{{1, EMoveDir::Up, 1}, {2, EMoveDir::Right, 3}}));
  EXPECT_TRUE(ChainPlays(result.mChain));
}

TEST(UnsolverTest, TheHardestStartDoesNotDependOnTheStartingBoard) {
  Unsolver unsolver;
  const UnsolveResult a = unsolver.Run(*BoardFromRows({"..A..", "..A..", "RR.B.", "...B.", "CC..."}), 100000);
  const UnsolveResult b = unsolver.Run(*BoardFromRows({".....", "..A..", "RRAB.", "...B.", "..CC."}), 100000);
  ASSERT_EQ(a.mOutcome, EOutcome::Hardest);
  ASSERT_EQ(b.mOutcome, EOutcome::Hardest);
  EXPECT_EQ(Codes(*a.mHardest), Codes(*b.mHardest));
  EXPECT_EQ(a.mStates, b.mStates);
}

TEST(UnsolverTest, ReportsSetsWithoutAGoalOrARedBlockAndTheCap) {
  Unsolver unsolver;
  struct Case {
    std::vector<std::string> rows;
    size_t cap;
    EOutcome outcome;
    size_t states;
  };
  const Case cases[] = {
      // The H_2 in the exit row can never leave it: three states, no goal.
      {{".....", ".....", "RR.AA", ".....", "....."}, 1000, EOutcome::NoGoal, 3},
      {{".....", "..A..", "..A..", ".....", "....."}, 1000, EOutcome::NoRedBlock, 0},
      // The 14 states of the small layout, with one state too few allowed
      // and with exactly enough.
      {{".....", "....A", "..RRA", ".....", "....."}, 13, EOutcome::CapReached, 14},
      {{".....", "....A", "..RRA", ".....", "....."}, 14, EOutcome::Hardest, 14},
  };
  for (const Case& c : cases) {
    const UnsolveResult result = unsolver.Run(*BoardFromRows(c.rows), c.cap);
    EXPECT_EQ(result.mOutcome, c.outcome) << ::testing::PrintToString(c.rows) << " cap " << c.cap;
    EXPECT_EQ(result.mStates, c.states) << ::testing::PrintToString(c.rows) << " cap " << c.cap;
    if (c.outcome != EOutcome::Hardest) {
      EXPECT_FALSE(result.mHardest);
      EXPECT_TRUE(result.mChain.empty());
    }
  }
}

struct BoardMix {
  uint8_t smallest;
  int sizes;
  int fewestBlocks;
  int moreBlocks;
  size_t referenceCap = 1000;
};

// Unsolves random boards of the mix and compares each with the plain
// exploration; counts the boards both finished (not those whose states do
// not fit a word, which the Unsolver does not take).
void AgreeOn(std::mt19937& random, int rounds, const BoardMix& mix, int& compared, int& lineLimited) {
  Unsolver unsolver;
  for (int round = 0; round < rounds; ++round) {
    Oracle::RandomBoardShape shape;
    shape.size = static_cast<uint8_t>(mix.smallest + round % mix.sizes);
    shape.blocks = mix.fewestBlocks + Oracle::Draw(random, mix.moreBlocks);
    shape.oddRed = round % 17 == 0;
    auto board = Oracle::RandomBoard(random, shape);
    const Reference reference(*board, mix.referenceCap);
    if (reference.capped) continue;
    const SearchBoard searchBoard(*board->CreateSnapshot());
    const ExactStateCodec codec(searchBoard);
    if (!codec.FitsWord()) continue;
    ++compared;
    // Where the key leaves too few bits for a mark on every line.
    int lines = 0;
    for (size_t b = 0; b < searchBoard.BlockCount(); ++b) lines += (codec.ColPlaces(b) > 1) + (codec.RowPlaces(b) > 1);
    lineLimited += codec.Bits() + lines > 63;
    const UnsolveResult result = unsolver.Run(*board, 1'000'000);
    const std::string text = DataOfBoard::BoardText::ToString(*board);
    ASSERT_EQ(result.mStates, reference.states) << text;
    ASSERT_EQ(result.mGoals, reference.goals) << text;
    if (reference.goals == 0) {
      EXPECT_EQ(result.mOutcome, EOutcome::NoGoal) << text;
      continue;
    }
    ASSERT_EQ(result.mOutcome, EOutcome::Hardest) << text;
    EXPECT_EQ(result.mMoves, reference.farthest) << text;
    EXPECT_EQ(result.mHardestCount, reference.farthestCount) << text;
    EXPECT_EQ(reference.distance.at(Codes(*result.mHardest)), reference.farthest) << text;
    if (result.mMoves > 0) {
      EXPECT_TRUE(ChainPlays(result.mChain)) << text;
    }
    EXPECT_EQ(result.mChain.size(), static_cast<size_t>(result.mMoves) + 1) << text;
  }
}

TEST(UnsolverTest, AgreesWithAPlainExplorationOnRandomBoards) {
  std::mt19937 random(19);
  int compared = 0, lineLimited = 0;
  AgreeOn(random, 200, {5, 3, 4, 8}, compared, lineLimited);
  EXPECT_GT(compared, 100);
}

// Crowded boards whose keys leave too few bits to mark every line: the
// lines without a mark are slid along from every state.
TEST(UnsolverTest, AgreesWithAPlainExplorationOnCrowdedBoards) {
  std::mt19937 random(23);
  int compared = 0, lineLimited = 0;
  AgreeOn(random, 15, {8, 1, 18, 8, 5000}, compared, lineLimited);
  EXPECT_GE(compared, 4);
  EXPECT_GE(lineLimited, 3);
}

}  // namespace
