#pragma once

#include <cstdint>
#include <vector>

#include "board/BoardData.h"
#include "board/BoardSnapshot.h"
#include "solver/search/ExactSearch.h"

// The exact search a board is best solved with, and the search run with it:
// every call site that wants a truly shortest solution comes here.
//
// - A board carrying a stored solution that replays to the goal (a level
//   file) has a known upper bound: the breadth-first search then skips every
//   state that cannot reach a goal within it (ExactSearchLimits::
//   skipBeyondReach), which never visits more states than the plain search
//   and spares most of the last layers, the largest ones.
// - Without a bound two short breadth-first probes tell the kinds of boards
//   apart. A board whose layout grows slowly from the start is left to the
//   plain search (the best-first search would see nearly as many states at
//   a higher cost each); one that already holds many states a few moves out
//   is wide, and a shortest solution of it is found best-first, which skips
//   most of those states. The first probe, two moves deep, costs a few
//   dozen states and settles most narrow boards, whose second probe would
//   be a noticeable part of their whole search. A board solved or exhausted
//   within a probe is answered by it: that is the plain search's very
//   answer.
//
// Every strategy gives the same length and the same outcome. The chain may
// be another of the equally short ones than the plain search's first, and
// the statistics are those of the search that answered.
class ExactStrategy {
 public:
  enum class EKind : uint8_t { BreadthFirst, Bounded, BestFirst };

  // The probes: fewer states than this within two moves, or this many
  // moves within this many states, is a slow start. Measured on the
  // shipped levels, the peer set and shallow starts of wide layouts.
  static constexpr uint64_t kNarrowAtTwo = 30;
  static constexpr int kProbeMoves = 8;
  static constexpr uint64_t kProbeStates = 2048;

  static ExactSearchResult Run(const DataOfBoard::BoardData& board, const ExactSearchLimits& limits,
                               std::vector<DataOfBoard::BoardSnapshotPtr>& outSnapshotOfMoves);

  // The strategy Run took for the board (the probe is run again).
  static EKind Pick(const DataOfBoard::BoardData& board, const ExactSearchLimits& limits);

  // One strategy, as chosen; Bounded takes the stored solution's length
  // as its limit and is the plain search without one.
  static ExactSearchResult RunAs(EKind kind, const DataOfBoard::BoardData& board, const ExactSearchLimits& limits,
                                 std::vector<DataOfBoard::BoardSnapshotPtr>& outSnapshotOfMoves);

 private:
  // The stored solution's length when it replays to the goal, else 0.
  static int StoredBound(const DataOfBoard::BoardData& board);
  // The probes' last result; `answers` when it is the plain search's answer.
  static ExactSearchResult Probed(const DataOfBoard::BoardData& board, const ExactSearchLimits& limits,
                                  std::vector<DataOfBoard::BoardSnapshotPtr>& outSnapshotOfMoves, bool& answers);
};
