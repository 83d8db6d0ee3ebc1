#include <algorithm>
#include <random>

#include <gtest/gtest.h>

#include "board/BoardMoves.h"
#include "board/BoardText.h"
#include "engine/log/Log.h"
#include "engine/log/LogCapture.h"
#include "solver/search/AutomaticBoardBuilder.h"
#include "solver/search/BoardHashLibrary.h"
#include "tests/solver/HashLibraryFolder.h"
#include "tests/solver/oracle/DeriveChildren.h"
#include "tests/solver/oracle/RandomBoards.h"
#include "tests/solver/oracle/ReferenceSolver.h"

using DataOfBoard::BoardData;
using DataOfBoard::BoardMoves;
using DataOfBoard::BoardSnapshotPtr;

namespace {

// One search problem of the corpus.
struct Problem {
  std::unique_ptr<BoardData> board;
  int maxSteps = AutomaticBoardBuilder::kSolveMaxSteps;
  bool leftAndBlockedGoal = false;
  bool redNotMoveFilter = false;
};

// What a search shows its callers.
struct Outcome {
  bool solved = false;
  uint16_t useSteps = 0;
  std::vector<std::vector<uint16_t>> chain;
  std::vector<BoardMoves::BlockMoveData> moves;
  // Whether the search logged an error: the reference logs the missing red
  // block at every goal test, the fast solver once a search.
  bool errors = false;
  uint64_t slideResults = 0;

  bool operator==(const Outcome& other) const {
    return solved == other.solved && useSteps == other.useSteps && chain == other.chain && moves == other.moves &&
           errors == other.errors;
  }
};

CheckGoalDelegate GoalOf(const Problem& problem) {
  return problem.leftAndBlockedGoal ? &AutomaticBoardBuilder::IsSnapshotReachTheGoal_RedLeftAndBlocked
                                    : &AutomaticBoardBuilder::IsSnapshotReachTheGoal_RedFindExit;
}

BlockMoveFilterDelegate FilterOf(const Problem& problem) {
  return problem.redNotMoveFilter ? BlockMoveFilterDelegate(&AutomaticBoardBuilder::MoveFilter_RedNotMove) : nullptr;
}

template <typename Search>
Outcome Observe(Search&& search) {
  Engine::LogCapture log;
  std::vector<BoardSnapshotPtr> chain;
  Outcome outcome;
  std::unique_ptr<BoardData> goal = search(chain, outcome.slideResults);
  outcome.solved = goal != nullptr;
  if (goal) outcome.useSteps = goal->mUseSteps;
  for (const auto& snapshot : chain) outcome.chain.emplace_back(snapshot->Data().begin(), snapshot->Data().end());
  outcome.moves = BoardMoves::CreateFromSnapshotList(chain).mBlockMoveDataList;
  for (const auto& entry : log.Entries()) outcome.errors |= entry.level == Engine::LogLevel::Error;
  return outcome;
}

Outcome RunFast(const Problem& problem) {
  return Observe([&](std::vector<BoardSnapshotPtr>& chain, uint64_t& slides) {
    SearchStats stats;
    auto goal = AutomaticBoardBuilder::CalculateBoardMoves(*problem.board, problem.maxSteps, chain, GoalOf(problem),
                                                           FilterOf(problem), &stats);
    slides = stats.mSlideResults;
    return goal;
  });
}

Outcome RunOracle(const Problem& problem) {
  return Observe([&](std::vector<BoardSnapshotPtr>& chain, uint64_t& slides) {
    Oracle::ReferenceSolver oracle;
    auto goal = oracle.CalculateBoardMoves(*problem.board, problem.maxSteps, chain, GoalOf(problem), FilterOf(problem));
    slides = oracle.SlideResults();
    return goal;
  });
}

// A board one slide away from `board`, so that a search of it meets the
// first board's state, recorded as unsolvable or not, in its first frontier.
std::unique_ptr<BoardData> Neighbour(const BoardData& board, std::mt19937& random) {
  auto next = BoardData::CreateFromSnapshot(*board.CreateSnapshot());
  std::vector<uint8_t> ids;
  for (const auto& block : next->BlockDic()) ids.push_back(block.BlockID());
  for (int attempt = 0; attempt < 20 && !ids.empty(); ++attempt) {
    const uint8_t id = ids[Oracle::Draw(random, static_cast<int>(ids.size()))];
    if (next->TryBlockMove(id, static_cast<GlobalDefine::EMoveDir>(Oracle::Draw(random, 4)))) break;
  }
  return next;
}

// Slide results a problem may cost: keeps the reference's share of the run
// time small, also under the sanitizers.
constexpr uint64_t kBudget = 3000;

uint64_t FastCost(const Problem& problem) { return RunFast(problem).slideResults; }

// A problem too costly for the reference gets a lower move limit, which
// makes it one of those that end at the limit. Limits are tried upwards, so
// no search runs much beyond the budget.
void FitBudget(Problem& problem) {
  const int wanted = problem.maxSteps;
  if (wanted <= 0) return;
  int fitting = 0;
  for (int limit : {1, 2, 4, 6, 10, wanted}) {
    if (limit > wanted) break;
    problem.maxSteps = limit;
    if (FastCost(problem) > kBudget) break;
    fitting = limit;
  }
  problem.maxSteps = std::max(fitting, 1);
}

// Ten problems per seed, sizes 5 to 8, every tenth or so with a small move
// limit, an unusual goal or filter, no red block or an odd red block; each
// followed by a neighbour of itself. Chosen with the library unloaded, so
// that the choice does not depend on it.
std::vector<Problem> ProblemsOfSeed(uint32_t seed) {
  BoardHashLibrary::Unload();
  std::mt19937 random(seed);
  std::vector<Problem> problems;
  for (int i = 0; i < 5; ++i) {
    Oracle::RandomBoardShape shape;
    shape.size = static_cast<uint8_t>(5 + Oracle::Draw(random, 4));
    shape.blocks = shape.size - 3 + Oracle::Draw(random, shape.size + 1);
    const int kind = Oracle::Draw(random, 20);
    shape.red = kind != 0;
    shape.oddRed = kind == 1;
    Problem problem;
    problem.board = Oracle::RandomBoard(random, shape);
    if (kind == 2 || kind == 3) problem.maxSteps = 1 + Oracle::Draw(random, 6);
    if (kind == 4) problem.maxSteps = Oracle::Draw(random, 2) - 1;
    problem.leftAndBlockedGoal = kind == 5;
    problem.redNotMoveFilter = kind == 6;
    Problem neighbour;
    neighbour.board = Neighbour(*problem.board, random);
    neighbour.maxSteps = problem.maxSteps;
    neighbour.leftAndBlockedGoal = problem.leftAndBlockedGoal;
    neighbour.redNotMoveFilter = problem.redNotMoveFilter;
    FitBudget(problem);
    FitBudget(neighbour);
    problems.push_back(std::move(problem));
    problems.push_back(std::move(neighbour));
  }
  return problems;
}

using Records = std::vector<std::pair<int32_t, int16_t>>;

Records SortedRecords() {
  Records records = BoardHashLibrary::Entries();
  std::sort(records.begin(), records.end());
  return records;
}

}  // namespace

// The fast solver against the reference, each over the same problems in the
// same order with a library of its own that starts empty, so the libraries'
// unsolvable records steer both alike.
TEST(SolverDifferential, FastSolverMatchesTheReferenceOnRandomBoards) {
  HashLibraryFolder folder;
  const bool terminal = Engine::Log::IsTerminalEnabled();
  Engine::Log::SetTerminalEnabled(false);  // the reference logs a board without a red block per state
  size_t boards = 0, solved = 0, unsolvable = 0, atLimit = 0;
  uint64_t slides = 0;
  for (uint32_t seed = 1; seed <= 100; ++seed) {
    const std::vector<Problem> problems = ProblemsOfSeed(seed);
    BoardHashLibrary::Load();
    std::vector<Outcome> fast;
    for (const Problem& problem : problems) fast.push_back(RunFast(problem));
    const Records fastRecords = SortedRecords();

    BoardHashLibrary::Load();
    for (size_t i = 0; i < problems.size(); ++i) {
      const Outcome oracle = RunOracle(problems[i]);
      ASSERT_EQ(fast[i], oracle) << "seed " << seed << " problem " << i << " limit " << problems[i].maxSteps << "\n"
                                 << DataOfBoard::BoardText::ToString(*problems[i].board);
      EXPECT_EQ(fast[i].slideResults, oracle.slideResults) << "seed " << seed << " problem " << i;
      ++boards;
      slides += oracle.slideResults;
      if (oracle.solved) {
        ++solved;
      } else if (BoardHashLibrary::CheckHash(problems[i].board->CreateSnapshot()->Hash()) ==
                 BoardHashLibrary::NoAnswer) {
        ++unsolvable;
      } else {
        ++atLimit;
      }
    }
    ASSERT_EQ(fastRecords, SortedRecords()) << "seed " << seed;
  }
  Engine::Log::SetTerminalEnabled(terminal);
  EXPECT_GE(boards, 1000u);
  EXPECT_GT(solved, 100u);
  EXPECT_GT(unsolvable, 50u);
  EXPECT_GT(atLimit, 20u);
  std::printf("%zu boards: %zu solved, %zu unsolvable, %zu without an answer within the limit; %llu slide results\n",
              boards, solved, unsolvable, atLimit, static_cast<unsigned long long>(slides));
}

// The node-level derivation against the reference's, level by level from the
// start: the same children in the same order with the same moves, ranges and
// numbers, and the same visited set.
TEST(SolverDifferential, NodeLevelDerivationMatchesTheReference) {
  const bool terminal = Engine::Log::IsTerminalEnabled();
  Engine::Log::SetTerminalEnabled(false);
  size_t compared = 0;
  for (uint32_t seed = 1; seed <= 30; ++seed) {
    std::mt19937 random(1000 + seed);
    Oracle::RandomBoardShape shape;
    shape.size = static_cast<uint8_t>(5 + Oracle::Draw(random, 4));
    shape.blocks = shape.size + Oracle::Draw(random, shape.size);
    shape.red = seed % 10 != 0;
    const auto board = Oracle::RandomBoard(random, shape);
    const CheckGoalDelegate goal = &AutomaticBoardBuilder::IsSnapshotReachTheGoal_RedFindExit;
    const BlockMoveFilterDelegate filter =
        seed % 3 == 0 ? BlockMoveFilterDelegate(&AutomaticBoardBuilder::MoveFilter_RedNotMove) : nullptr;

    DepthTreeNode root(board->CreateSnapshot(), board->GetAllBlockMoveData());
    Oracle::Node oracleRoot;
    oracleRoot.snapshot = root.mBoardSnapshot;
    oracleRoot.ranges = root.mBlockMoveableDataList;
    NodeHashDic visited{{root.mBoardSnapshot->Hash(), 0}};
    std::unordered_map<int32_t, int32_t> oracleVisited = visited;
    std::vector<DepthTreeNode*> level = {&root};
    std::vector<Oracle::Node*> oracleLevel = {&oracleRoot};
    Oracle::ReferenceSolver oracle;
    for (int depth = 1; depth <= 4 && !level.empty(); ++depth) {
      DepthTreeNode* found = nullptr;
      Oracle::Node* oracleFound = nullptr;
      level = DeriveChildren(level, visited, filter, goal, found);
      oracleLevel = oracle.DeriveChildren(oracleLevel, oracleVisited, filter, goal, oracleFound);
      ASSERT_EQ(level.size(), oracleLevel.size()) << "seed " << seed << " depth " << depth;
      ASSERT_EQ(found == nullptr, oracleFound == nullptr) << "seed " << seed;
      for (size_t i = 0; i < level.size(); ++i) {
        DepthTreeNode& node = *level[i];
        Oracle::Node& expected = *oracleLevel[i];
        ASSERT_EQ(node.mBoardSnapshot->Hash(), expected.snapshot->Hash()) << "seed " << seed << " node " << i;
        EXPECT_EQ(node.mBlockMoveableDataList, expected.ranges);
        EXPECT_EQ(node.mMoveBlockID, expected.moveBlockID);
        EXPECT_EQ(node.mMoveDir, expected.moveDir);
        EXPECT_EQ(node.mID, expected.id);
        EXPECT_EQ(node.mDepth, expected.depth);
        EXPECT_EQ(node.TotalSteps(), expected.TotalSteps());
        EXPECT_EQ(node.mParent->mChildren.size(), expected.parent->children.size());
        ++compared;
      }
      EXPECT_EQ(visited, oracleVisited) << "seed " << seed << " depth " << depth;
      if (found) break;
    }
  }
  Engine::Log::SetTerminalEnabled(terminal);
  EXPECT_GT(compared, 1000u);
}
