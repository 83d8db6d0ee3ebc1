#include <algorithm>
#include <filesystem>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "board/BoardMoves.h"
#include "board/BoardText.h"
#include "board/OneLineBoard.h"
#include "engine/io/BinaryReader.h"
#include "engine/log/Log.h"
#include "solver/search/BestFirstSearch.h"
#include "solver/search/ExactSearch.h"
#include "solver/search/ExactStrategy.h"
#include "tests/solver/oracle/ExactReferenceSolver.h"
#include "tests/solver/oracle/RandomBoards.h"

using DataOfBoard::BoardData;
using DataOfBoard::BoardMoves;
using DataOfBoard::BoardSnapshotPtr;
using EEnd = Oracle::ExactReferenceResult::EEnd;
using EKind = ExactStrategy::EKind;

namespace {

constexpr EKind kKinds[] = {EKind::BreadthFirst, EKind::Bounded, EKind::BestFirst};

const char* NameOf(EKind kind) {
  switch (kind) {
    case EKind::BreadthFirst: return "breadth-first";
    case EKind::Bounded: return "bounded";
    case EKind::BestFirst: return "best-first";
  }
  return "";
}

// Empty when the chain is a solution of `moves` moves from the board's start.
std::string ChainProblem(const BoardData& board, const std::vector<BoardSnapshotPtr>& chain, int moves) {
  if (chain.empty()) return "no chain";
  auto play = BoardData::CreateFromSnapshot(*board.CreateSnapshot());
  const auto first = chain.front()->Data();
  const auto start = play->CreateSnapshot();
  if (!std::equal(first.begin(), first.end(), start->Data().begin(), start->Data().end())) {
    return "the chain does not start at the start";
  }
  play->mBoardMoves = std::make_shared<BoardMoves>(BoardMoves::CreateFromSnapshotList(chain));
  if (play->mBoardMoves->Count() != static_cast<size_t>(moves)) {
    return std::to_string(play->mBoardMoves->Count()) + " moves, not " + std::to_string(moves);
  }
  return moves == 0 ? "" : play->StoredSolutionProblem();
}

// The board with `chain` as its stored solution, two moves longer when
// `detour` (one block there and back first).
std::unique_ptr<BoardData> WithStored(const BoardData& board, std::vector<BoardSnapshotPtr> chain, bool detour) {
  auto stored = BoardData::CreateFromSnapshot(*board.CreateSnapshot());
  if (detour && !chain.empty()) {
    auto moved = BoardData::CreateFromSnapshot(*board.CreateSnapshot());
    for (const auto& block : moved->BlockDic()) {
      const uint8_t id = block.BlockID();
      if (moved->TryBlockMove(id, GlobalDefine::EMoveDir::Left) || moved->TryBlockMove(id, GlobalDefine::EMoveDir::Right) ||
          moved->TryBlockMove(id, GlobalDefine::EMoveDir::Up) || moved->TryBlockMove(id, GlobalDefine::EMoveDir::Down)) {
        chain.insert(chain.begin(), {chain.front(), moved->CreateSnapshot()});
        break;
      }
    }
  }
  stored->mBoardMoves = std::make_shared<BoardMoves>(BoardMoves::CreateFromSnapshotList(chain));
  return stored;
}

std::unique_ptr<BoardData> ShippedLevel(int id) {
  const auto path = std::filesystem::path(SHUNT_SOURCE_DIR) / "Assets/Resources/Levels" / (std::to_string(id) + ".bytes");
  auto reader = Engine::BinaryReader::FromFile(path.string(), nullptr);
  if (!reader) return nullptr;
  auto board = std::make_unique<BoardData>();
  return board->ReadFromStream(*reader) ? std::move(board) : nullptr;
}

// A shipped level played along its stored solution until `movesLeft` moves
// are left, as a board without a stored solution: a shallow start in the
// level's layout.
std::unique_ptr<BoardData> ShallowStart(int id, size_t movesLeft) {
  const auto level = ShippedLevel(id);
  if (!level || !level->mBoardMoves) return nullptr;
  auto board = BoardData::CreateFromSnapshot(*level->CreateSnapshot());
  const auto& moves = level->mBoardMoves->mBlockMoveDataList;
  for (size_t i = 0; i + movesLeft < moves.size(); ++i) {
    for (int cell = 0; cell < moves[i].mStep; ++cell) board->TryBlockMove(moves[i].mBlockID, moves[i].mMoveDir);
  }
  return BoardData::CreateFromSnapshot(*board->CreateSnapshot());
}

}  // namespace

// Every strategy against the plain reference on random boards of every size
// and density, with a stored solution that is shortest or two moves longer,
// and with an oddly shaped red block, where the lower bound is a single move
// everywhere: the same outcome, the same length, a chain that
// replays to the goal in that many moves.
TEST(ExactStrategy, EveryStrategyAgreesWithThePlainReferenceOnRandomBoards) {
  const bool terminal = Engine::Log::IsTerminalEnabled();
  Engine::Log::SetTerminalEnabled(false);
  std::mt19937 random(29);
  int compared = 0, solved = 0, weakBound = 0;
  for (int i = 0; i < 900; ++i) {
    Oracle::RandomBoardShape shape;
    shape.size = static_cast<uint8_t>(5 + i % 4);
    const int cells = shape.size * shape.size;
    shape.blocks = cells / 5 + Oracle::Draw(random, cells / 4);
    // The red block alone, of any type anywhere: mostly a bound of one move.
    shape.red = i % 4 != 1;
    shape.oddRed = i % 4 == 1;
    const auto plain = Oracle::RandomBoard(random, shape);
    const int maxMoves = i % 10 == 3 ? 1 + Oracle::Draw(random, 4) : 100;
    const Oracle::ExactReferenceResult first = Oracle::SolveExactly(*plain, maxMoves, 800);
    if (first.end == EEnd::OutOfBudget) continue;
    const auto board = first.end == EEnd::Solved ? WithStored(*plain, first.chain, i % 3 == 0)
                                                 : BoardData::CreateFromSnapshot(*plain->CreateSnapshot());
    // With two red blocks the goal depends on the block order, which a
    // rebuilt board may change; the plain search's tests judge those.
    int reds = 0;
    for (const auto& block : board->BlockDic()) reds += block.IsRed();
    if (reds > 1) continue;
    const Oracle::ExactReferenceResult& reference = first;
    ExactSearchLimits limits;
    limits.maxMoves = maxMoves;
    const std::string where = "board " + std::to_string(i) + "\n" + DataOfBoard::BoardText::ToString(*board);
    for (const EKind kind : kKinds) {
      std::vector<BoardSnapshotPtr> chain;
      const ExactSearchResult result = ExactStrategy::RunAs(kind, *board, limits, chain);
      ASSERT_EQ(result.mOutcome, Oracle::OutcomeOf(reference.end)) << NameOf(kind) << " " << where;
      if (reference.end == EEnd::Solved) {
        ASSERT_EQ(result.mMoves, reference.moves) << NameOf(kind) << " " << where;
        ASSERT_EQ(ChainProblem(*board, chain, reference.moves), "") << NameOf(kind) << " " << where;
      } else if (reference.end != EEnd::NoRedBlock) {
        ASSERT_EQ(result.mMoves, reference.moves) << NameOf(kind) << " " << where;
      }
    }
    std::vector<BoardSnapshotPtr> chain;
    const ExactSearchResult picked = ExactStrategy::Run(*board, limits, chain);
    ASSERT_EQ(picked.mOutcome, Oracle::OutcomeOf(reference.end)) << where;
    if (reference.end == EEnd::Solved) {
      ASSERT_EQ(ChainProblem(*board, chain, reference.moves), "") << where;
    }
    ++compared;
    solved += reference.end == EEnd::Solved;
    weakBound += shape.oddRed;
  }
  Engine::Log::SetTerminalEnabled(terminal);
  EXPECT_GE(compared, 500);
  EXPECT_GE(solved, 250);
  EXPECT_GE(weakBound, 100);
}

// Shipped levels of every size, the small searches among them (the content
// check proves every stored solution shortest with the bounded search): each
// strategy finds the stored length, and the picker takes the stored bound.
TEST(ExactStrategy, EveryStrategyFindsTheShortestLengthOfShippedLevels) {
  const bool terminal = Engine::Log::IsTerminalEnabled();
  Engine::Log::SetTerminalEnabled(false);
  for (const int id : {1, 57, 105, 111, 159, 261, 324, 335, 402, 527, 564}) {
    const auto board = ShippedLevel(id);
    ASSERT_TRUE(board) << "level " << id;
    ASSERT_EQ(board->StoredSolutionProblem(), "") << "level " << id;
    const int stored = static_cast<int>(board->mBoardMoves->Count());
    std::vector<BoardSnapshotPtr> plainChain;
    const ExactSearchResult plain = ExactSearch::Run(*board, {}, plainChain);
    ASSERT_EQ(plain.mMoves, stored) << "level " << id;
    for (const EKind kind : kKinds) {
      std::vector<BoardSnapshotPtr> chain;
      const ExactSearchResult result = ExactStrategy::RunAs(kind, *board, {}, chain);
      EXPECT_EQ(result.mOutcome, EExactOutcome::Solved) << NameOf(kind) << " level " << id;
      EXPECT_EQ(ChainProblem(*board, chain, stored), "") << NameOf(kind) << " level " << id;
    }
    std::vector<BoardSnapshotPtr> chain;
    EXPECT_LE(ExactStrategy::RunAs(EKind::Bounded, *board, {}, chain).mStats.mVisited, plain.mStats.mVisited)
        << "level " << id;
    EXPECT_EQ(ExactStrategy::Pick(*board, {}), EKind::Bounded) << "level " << id;
  }
  Engine::Log::SetTerminalEnabled(terminal);
}

// Which strategy a board without a stored solution gets, and that a board
// settled within the probes gets the plain search's very answer.
TEST(ExactStrategy, PicksBestFirstForWideBoardsOnly) {
  // Wide: twelve moves from the exit in the layout of the last expert level.
  const auto wide = ShallowStart(576, 12);
  // Narrow: a 46-move level in the one-line notation, no stored solution.
  const auto narrow = DataOfBoard::OneLineBoard::FromLine("BBBCCDEE...DFAA..DFGHHIIFGJKLLMMJK..");
  // Solved within the first probe.
  const auto near = DataOfBoard::BoardText::FromRows({"......", "......", "RR..A.", "....A.", "......", "......"});
  ASSERT_TRUE(wide && narrow && near);
  EXPECT_EQ(ExactStrategy::Pick(*wide, {}), EKind::BestFirst);
  EXPECT_EQ(ExactStrategy::Pick(*narrow, {}), EKind::BreadthFirst);
  // A caller's own bound is kept: a proof within a limit is already the
  // bounded search.
  ExactSearchLimits bounded;
  bounded.skipBeyondReach = true;
  EXPECT_EQ(ExactStrategy::Pick(*wide, bounded), EKind::BreadthFirst);

  for (const BoardData* board : {narrow.get(), near.get()}) {
    std::vector<BoardSnapshotPtr> plainChain, pickedChain;
    const ExactSearchResult plain = ExactSearch::Run(*board, {}, plainChain);
    const ExactSearchResult picked = ExactStrategy::Run(*board, {}, pickedChain);
    EXPECT_EQ(picked.mMoves, plain.mMoves);
    EXPECT_EQ(picked.mStats.mVisited, plain.mStats.mVisited);
    EXPECT_EQ(BoardMoves::CreateFromSnapshotList(pickedChain).mBlockMoveDataList,
              BoardMoves::CreateFromSnapshotList(plainChain).mBlockMoveDataList);
  }
  std::vector<BoardSnapshotPtr> plainChain, chain;
  const ExactSearchResult plain = ExactSearch::Run(*wide, {}, plainChain);
  const ExactSearchResult picked = ExactStrategy::Run(*wide, {}, chain);
  EXPECT_EQ(picked.mMoves, 12);
  EXPECT_EQ(plain.mMoves, 12);
  EXPECT_EQ(ChainProblem(*wide, chain, 12), "");
  EXPECT_LT(picked.mStats.mVisited * 2, plain.mStats.mVisited);
}

// The best-first search's ends other than a solution, each as the plain
// search reports it.
TEST(ExactStrategy, TheBestFirstSearchEndsAsThePlainSearchDoes) {
  const bool terminal = Engine::Log::IsTerminalEnabled();
  Engine::Log::SetTerminalEnabled(false);
  const auto onGoal = DataOfBoard::BoardText::FromRows({".....", ".....", "...RR", ".....", "....."});
  // The red block is walled in by a block that cannot move.
  const auto stuck = DataOfBoard::BoardText::FromRows({"...B.", "...B.", "RR.A.", "...A.", "...A."});
  const auto noRed = DataOfBoard::BoardText::FromRows({".....", ".....", "AA...", ".....", "....."});
  ASSERT_TRUE(onGoal && stuck && noRed);
  std::vector<BoardSnapshotPtr> chain;
  const ExactSearchResult start = BestFirstSearch::Run(*onGoal, {}, chain);
  EXPECT_EQ(start.mOutcome, EExactOutcome::Solved);
  EXPECT_EQ(start.mMoves, 0);
  EXPECT_EQ(chain.size(), 1u);

  std::vector<BoardSnapshotPtr> plainChain;
  const ExactSearchResult plain = ExactSearch::Run(*stuck, {}, plainChain);
  const ExactSearchResult none = BestFirstSearch::Run(*stuck, {}, chain);
  ASSERT_EQ(plain.mOutcome, EExactOutcome::NoSolution);
  EXPECT_EQ(none.mOutcome, EExactOutcome::NoSolution);
  EXPECT_EQ(none.mMoves, plain.mMoves);
  EXPECT_EQ(none.mStats.mVisited, plain.mStats.mVisited);

  EXPECT_EQ(BestFirstSearch::Run(*noRed, {}, chain).mOutcome, EExactOutcome::Unsearchable);

  const auto wide = ShallowStart(576, 12);
  ASSERT_TRUE(wide);
  ExactSearchLimits fewStates;
  fewStates.maxStates = 50;
  const ExactSearchResult limited = BestFirstSearch::Run(*wide, fewStates, chain);
  EXPECT_EQ(limited.mOutcome, EExactOutcome::StateLimit);
  EXPECT_LE(limited.mStats.mVisited, 51u);
  ExactSearchLimits fewMoves;
  fewMoves.maxMoves = 2;
  EXPECT_EQ(BestFirstSearch::Run(*wide, fewMoves, chain).mOutcome, EExactOutcome::MoveLimit);
  EXPECT_EQ(ExactStrategy::RunAs(EKind::BestFirst, *wide, fewMoves, chain).mMoves,
            ExactSearch::Run(*wide, fewMoves, plainChain).mMoves);
  Engine::Log::SetTerminalEnabled(terminal);
}
