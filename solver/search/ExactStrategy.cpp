#include "solver/search/ExactStrategy.h"

#include <algorithm>
#include <cstdint>

#include "board/BoardMoves.h"
#include "solver/search/BestFirstSearch.h"

using DataOfBoard::BoardData;
using DataOfBoard::BoardSnapshotPtr;

namespace {

// The plain search within the probe's limits, or the caller's where
// tighter; whether its answer is the plain search's own (solved, no
// solution, or the caller's own limit reached).
ExactSearchResult Probe(const BoardData& board, const ExactSearchLimits& limits, int moves, uint64_t states,
                        std::vector<BoardSnapshotPtr>& outSnapshotOfMoves, bool& answers) {
  ExactSearchLimits probe = limits;
  probe.maxMoves = std::min(limits.maxMoves, moves);
  probe.maxStates = std::min(limits.maxStates, states);
  ExactSearchResult result = ExactSearch::Run(board, probe, outSnapshotOfMoves);
  switch (result.mOutcome) {
    case EExactOutcome::MoveLimit: answers = limits.maxMoves <= moves; break;
    case EExactOutcome::StateLimit: answers = limits.maxStates <= states; break;
    default: answers = true;
  }
  return result;
}

}  // namespace

int ExactStrategy::StoredBound(const BoardData& board) {
  if (!board.mBoardMoves || !board.StoredSolutionProblem().empty()) return 0;
  return static_cast<int>(board.mBoardMoves->Count());
}

ExactStrategy::EKind ExactStrategy::Pick(const BoardData& board, const ExactSearchLimits& limits) {
  // A caller that bounds the search or hands a path has chosen already.
  if (limits.skipBeyondReach || limits.shortestPath) return EKind::BreadthFirst;
  if (StoredBound(board) > 0) return EKind::Bounded;
  std::vector<BoardSnapshotPtr> chain;
  bool answers = false;
  return Probed(board, limits, chain, answers).mOutcome == EExactOutcome::StateLimit && !answers ? EKind::BestFirst
                                                                                                 : EKind::BreadthFirst;
}

ExactSearchResult ExactStrategy::Probed(const BoardData& board, const ExactSearchLimits& limits,
                                        std::vector<BoardSnapshotPtr>& outSnapshotOfMoves, bool& answers) {
  ExactSearchResult near = Probe(board, limits, 2, UINT64_MAX, outSnapshotOfMoves, answers);
  if (answers || near.mStats.mVisited < kNarrowAtTwo) return near;
  return Probe(board, limits, kProbeMoves, kProbeStates, outSnapshotOfMoves, answers);
}

ExactSearchResult ExactStrategy::Run(const BoardData& board, const ExactSearchLimits& limits,
                                     std::vector<BoardSnapshotPtr>& outSnapshotOfMoves) {
  if (limits.skipBeyondReach || limits.shortestPath) return ExactSearch::Run(board, limits, outSnapshotOfMoves);
  if (StoredBound(board) > 0) return RunAs(EKind::Bounded, board, limits, outSnapshotOfMoves);
  bool answers = false;
  ExactSearchResult probe = Probed(board, limits, outSnapshotOfMoves, answers);
  if (answers) return probe;
  const EKind kind = probe.mOutcome == EExactOutcome::StateLimit ? EKind::BestFirst : EKind::BreadthFirst;
  return RunAs(kind, board, limits, outSnapshotOfMoves);
}

ExactSearchResult ExactStrategy::RunAs(EKind kind, const BoardData& board, const ExactSearchLimits& limits,
                                       std::vector<BoardSnapshotPtr>& outSnapshotOfMoves) {
  if (kind == EKind::Bounded) {
    const int bound = StoredBound(board);
    if (bound > 0) {
      ExactSearchLimits bounded = limits;
      bounded.maxMoves = std::min(limits.maxMoves, bound);
      bounded.skipBeyondReach = true;
      ExactSearchResult result = ExactSearch::Run(board, bounded, outSnapshotOfMoves);
      // Within the caller's limit the stored solution promises one; a goal
      // the search does not count (a second red block on the exit) leaves
      // the answer to the plain search.
      const bool promised = bound <= limits.maxMoves;
      if (result.mOutcome == EExactOutcome::Solved || result.mOutcome == EExactOutcome::StateLimit ||
          (!promised && result.mOutcome == EExactOutcome::MoveLimit)) {
        return result;
      }
    }
  } else if (kind == EKind::BestFirst) {
    ExactSearchResult result = BestFirstSearch::Run(board, limits, outSnapshotOfMoves);
    // Skipping by the bound cannot tell "no solution" from "none within
    // the limit"; the plain search can.
    if (result.mOutcome == EExactOutcome::Solved || result.mOutcome == EExactOutcome::StateLimit ||
        result.mOutcome == EExactOutcome::NoSolution) {
      return result;
    }
  }
  outSnapshotOfMoves.clear();
  return ExactSearch::Run(board, limits, outSnapshotOfMoves);
}
