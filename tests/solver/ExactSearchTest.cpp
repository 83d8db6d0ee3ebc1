#include <random>

#include <gtest/gtest.h>

#include "board/BoardMoves.h"
#include "board/BoardText.h"
#include "engine/log/Log.h"
#include "engine/log/LogCapture.h"
#include "solver/search/AutomaticBoardBuilder.h"
#include "solver/search/BoardHashLibrary.h"
#include "tests/solver/HashLibraryFolder.h"
#include "tests/solver/oracle/ExactReferenceSolver.h"
#include "tests/solver/oracle/RandomBoards.h"

using DataOfBoard::BoardData;
using DataOfBoard::BoardMoves;
using DataOfBoard::BoardSnapshotPtr;
using DataOfBoard::BoardText;
using EEnd = Oracle::ExactReferenceResult::EEnd;

namespace {

using Chain = std::vector<std::vector<uint16_t>>;

Chain CodesOf(const std::vector<BoardSnapshotPtr>& chain) {
  Chain codes;
  for (const auto& snapshot : chain) codes.emplace_back(snapshot->Data().begin(), snapshot->Data().end());
  return codes;
}

ExactSearchResult SolveExactly(const BoardData& board, std::vector<BoardSnapshotPtr>& chain,
                               const ExactSearchLimits& limits = {}) {
  return AutomaticBoardBuilder::SolveBoardExact(board, chain, limits);
}

std::unique_ptr<BoardData> SolvePruned(const BoardData& board, int maxSteps = AutomaticBoardBuilder::kSolveMaxSteps) {
  std::vector<BoardSnapshotPtr> chain;
  return AutomaticBoardBuilder::CalculateBoardMoves(board, maxSteps, chain,
                                                    &AutomaticBoardBuilder::IsSnapshotReachTheGoal_RedFindExit,
                                                    nullptr);
}

// The pruned search never explores a move that opens no room, so it calls
// this board unsolvable; it takes five moves.
const std::vector<std::string> kPrunedMiss = {"GGBBLC", "FFBBLC", "HKKRRJ", "HAAAAJ", "H.DDII", ".EEEII"};
// The block right of the red one can never leave the exit row.
const std::vector<std::string> kHopeless = {"ADD..", "A....", "RRBB.", "C....", "C.EE."};

}  // namespace

// Against the plain reference on random boards of every size and density,
// also with more blocks than whole bits per block pack into one machine word
// (digits of a mixed-radix number then) or than even that packs, and with a
// second or oddly shaped red block: the same end, length, chain and moves.
TEST(ExactSearch, AgreesWithThePlainReferenceOnRandomBoards) {
  const bool terminal = Engine::Log::IsTerminalEnabled();
  Engine::Log::SetTerminalEnabled(false);
  std::mt19937 random(17);
  constexpr size_t kBudget = 600;
  int compared[9] = {}, solved = 0, unsolvable = 0, wide = 0, mixed = 0, limited = 0;
  for (int i = 0; i < 1200; ++i) {
    Oracle::RandomBoardShape shape;
    shape.size = static_cast<uint8_t>(5 + i % 4);
    const int cells = shape.size * shape.size;
    shape.blocks = cells / 5 + Oracle::Draw(random, cells / 4);
    shape.oddRed = i % 30 == 7;
    const auto board = Oracle::RandomBoard(random, shape);
    const int maxMoves = i % 10 == 3 ? 1 + Oracle::Draw(random, 4) : 100;
    const Oracle::ExactReferenceResult reference = Oracle::SolveExactly(*board, maxMoves, kBudget);
    if (reference.end == EEnd::OutOfBudget) continue;

    std::vector<BoardSnapshotPtr> chain;
    ExactSearchLimits limits;
    limits.maxMoves = maxMoves;
    const ExactSearchResult exact = SolveExactly(*board, chain, limits);
    const std::string where = "board " + std::to_string(i) + "\n" + BoardText::ToString(*board);
    ASSERT_EQ(exact.mOutcome, Oracle::OutcomeOf(reference.end)) << where;
    if (reference.end == EEnd::Solved || reference.end == EEnd::NoSolution || reference.end == EEnd::MoveLimit) {
      ASSERT_EQ(exact.mMoves, reference.moves) << where;
    }
    ASSERT_EQ(CodesOf(chain), CodesOf(reference.chain)) << where;
    ASSERT_EQ(BoardMoves::CreateFromSnapshotList(chain).mBlockMoveDataList.size(),
              static_cast<size_t>(reference.end == EEnd::Solved ? reference.moves : 0))
        << where;
    if (exact.mGoal) {
      EXPECT_EQ(exact.mGoal->mUseSteps, reference.moves) << where;
    }
    // Skipping what cannot reach a goal in time keeps the answer to "a
    // solution within n moves?" and its length.
    if (reference.end == EEnd::Solved) {
      ExactSearchLimits skipping;
      skipping.skipBeyondReach = true;
      skipping.maxMoves = reference.moves;
      std::vector<BoardSnapshotPtr> skippedChain;
      const ExactSearchResult within = SolveExactly(*board, skippedChain, skipping);
      EXPECT_EQ(within.mOutcome, EExactOutcome::Solved) << where;
      EXPECT_EQ(within.mMoves, reference.moves) << where;
      EXPECT_EQ(BoardMoves::CreateFromSnapshotList(skippedChain).Count(), static_cast<size_t>(reference.moves)) << where;
      EXPECT_LE(within.mStats.mVisited, exact.mStats.mVisited) << where;
      if (reference.moves > 0) {
        skipping.maxMoves = reference.moves - 1;
        EXPECT_EQ(SolveExactly(*board, skippedChain, skipping).mOutcome, EExactOutcome::MoveLimit) << where;
      }
    }
    // The pruned search explores a part of the same space: nothing shorter,
    // nothing where there is nothing. Either search stays within the states
    // the reference has seen.
    if (reference.end == EEnd::Solved) {
      EXPECT_FALSE(SolvePruned(*board, reference.moves - 1)) << where;
    } else if (reference.end == EEnd::NoSolution) {
      EXPECT_FALSE(SolvePruned(*board)) << where;
    }
    ++compared[shape.size];
    solved += reference.end == EEnd::Solved;
    unsolvable += reference.end == EEnd::NoSolution;
    limited += reference.end == EEnd::MoveLimit;
    wide += exact.mStats.mKeyBits > 64;
    mixed += exact.mStats.mMixedRadix;
  }
  Engine::Log::SetTerminalEnabled(terminal);
  for (int size = 5; size <= 8; ++size) EXPECT_GE(compared[size], 150) << "size " << size;
  EXPECT_GE(solved, 400);
  EXPECT_GE(unsolvable, 350);
  EXPECT_GE(limited, 40);
  EXPECT_GE(wide, 40);
  EXPECT_GE(mixed, 35);
}

TEST(ExactSearch, SolvesABoardThePrunedSearchCallsUnsolvable) {
  HashLibraryFolder folder;
  BoardHashLibrary::Load();
  const auto board = BoardText::FromRows(kPrunedMiss);
  EXPECT_FALSE(SolvePruned(*board));
  const int32_t hash = board->CreateSnapshot()->Hash();
  ASSERT_EQ(BoardHashLibrary::CheckHash(hash), BoardHashLibrary::NoAnswer);

  std::vector<BoardSnapshotPtr> chain;
  const ExactSearchResult exact = SolveExactly(*board, chain);
  ASSERT_EQ(exact.mOutcome, EExactOutcome::Solved);
  EXPECT_EQ(exact.mMoves, 5);
  EXPECT_EQ(chain.size(), 6u);
  EXPECT_EQ(CodesOf(chain), CodesOf(Oracle::SolveExactly(*board, 100, 1000).chain));
  // The exact result is not the pruned search's to record.
  EXPECT_EQ(BoardHashLibrary::CheckHash(hash), BoardHashLibrary::NoAnswer);
  EXPECT_EQ(BoardHashLibrary::Entries().size(), 1u);
}

TEST(ExactSearch, ProvesABoardUnsolvableOnlyAfterSeeingEveryState) {
  const auto board = BoardText::FromRows(kHopeless);
  std::vector<BoardSnapshotPtr> chain;
  const ExactSearchResult exact = SolveExactly(*board, chain);
  EXPECT_EQ(exact.mOutcome, EExactOutcome::NoSolution);
  EXPECT_TRUE(chain.empty());
  EXPECT_FALSE(exact.mGoal);
  const Oracle::ExactReferenceResult reference = Oracle::SolveExactly(*board, 100, 100000);
  ASSERT_EQ(reference.end, EEnd::NoSolution);
  EXPECT_EQ(exact.mMoves, reference.moves);
  EXPECT_GT(exact.mStats.mVisited, 40u);

  // Any limit that stops the search short says only that.
  ExactSearchLimits fewMoves;
  fewMoves.maxMoves = 2;
  EXPECT_EQ(SolveExactly(*board, chain, fewMoves).mOutcome, EExactOutcome::MoveLimit);
  ExactSearchLimits fewStates;
  fewStates.maxStates = 20;
  const ExactSearchResult limited = SolveExactly(*board, chain, fewStates);
  EXPECT_EQ(limited.mOutcome, EExactOutcome::StateLimit);
  EXPECT_LE(limited.mStats.mVisited, 21u);
  EXPECT_TRUE(chain.empty());
}

TEST(ExactSearch, LimitsOfMovesAndStatesAreToldApartFromASolution) {
  const auto board = BoardText::FromRows(kPrunedMiss);
  std::vector<BoardSnapshotPtr> chain;
  struct Case {
    int maxMoves;
    uint64_t maxStates;
    EExactOutcome outcome;
    int moves;
  };
  for (const Case& c : {Case{5, 1000, EExactOutcome::Solved, 5}, Case{4, 1000, EExactOutcome::MoveLimit, 4},
                        Case{0, 1000, EExactOutcome::MoveLimit, 0}, Case{100, 3, EExactOutcome::StateLimit, 0}}) {
    const ExactSearchResult result = SolveExactly(*board, chain, {c.maxMoves, c.maxStates});
    EXPECT_EQ(result.mOutcome, c.outcome) << c.maxMoves << " " << c.maxStates;
    EXPECT_EQ(result.mMoves, c.moves) << c.maxMoves << " " << c.maxStates;
  }
}

// The pruned solver tests children only; the exact search tests the start
// too, so a red block already on the exit needs no move, whether other
// blocks could move or nothing can, and whatever the limits.
TEST(ExactSearch, AStartOnTheGoalIsSolvedInNoMovesAndNoRedBlockIsNoSearch) {
  std::vector<BoardSnapshotPtr> chain;
  const std::vector<std::string> othersMove = {".....", ".....", "...RR", "A....", "A...."};
  const std::vector<std::string> nothingMoves = {"AABBB", "CCDDD", "EEERR", "FFGGG", "HHIII"};
  struct Case {
    const std::vector<std::string>* rows;
    int maxMoves;
    bool skipBeyondReach;
  };
  for (const Case& c : {Case{&othersMove, 100, false}, Case{&othersMove, 0, false}, Case{&othersMove, 3, true},
                        Case{&nothingMoves, 100, false}}) {
    const auto board = BoardText::FromRows(*c.rows);
    ExactSearchLimits limits;
    limits.maxMoves = c.maxMoves;
    limits.skipBeyondReach = c.skipBeyondReach;
    const ExactSearchResult result = SolveExactly(*board, chain, limits);
    const std::string where = BoardText::ToString(*board) + "\nlimit " + std::to_string(c.maxMoves);
    ASSERT_EQ(result.mOutcome, EExactOutcome::Solved) << where;
    EXPECT_EQ(result.mMoves, 0) << where;
    ASSERT_EQ(chain.size(), 1u) << where;
    EXPECT_EQ(CodesOf(chain), CodesOf({board->CreateSnapshot()})) << where;
    ASSERT_TRUE(result.mGoal) << where;
    EXPECT_EQ(result.mGoal->mUseSteps, 0) << where;
    EXPECT_TRUE(BoardMoves::CreateFromSnapshotList(chain).mBlockMoveDataList.empty()) << where;
    EXPECT_EQ(CodesOf(chain), CodesOf(Oracle::SolveExactly(*board, 100, 1000).chain)) << where;
  }

  Engine::LogCapture log;
  const auto noRed = BoardText::FromRows({".....", ".....", "AA...", ".....", "....."});
  const ExactSearchResult none = SolveExactly(*noRed, chain);
  EXPECT_EQ(none.mOutcome, EExactOutcome::Unsearchable);
  ASSERT_EQ(log.Entries().size(), 1u);
  EXPECT_EQ(log.Entries()[0].text, AutomaticBoardBuilder::kNoRedBlockText);
}
