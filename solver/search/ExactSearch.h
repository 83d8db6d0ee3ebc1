#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "board/BoardData.h"
#include "board/BoardSnapshot.h"

// How an exact search ended. A limit reached is not a proof: "no solution
// within the limit" is all it says.
enum class EExactOutcome : uint8_t {
  Solved,
  // Every state reachable from the start was seen and none is a goal.
  NoSolution,
  MoveLimit,
  StateLimit,
  // No red block, or a board too large to pack (a log line says which).
  Unsearchable,
};

struct ExactSearchLimits {
  // The longest solution looked for.
  int maxMoves = 100;
  // The most distinct states kept; about 16 bytes each at the peak.
  uint64_t maxStates = 60'000'000;
  // Skips every state that cannot reach a goal within maxMoves by a lower
  // bound on the moves it still needs (the red block and each block between
  // it and the exit must move). The answer to "is there a solution within
  // maxMoves" and the length of a solution found stay exact, and much less
  // is searched when maxMoves is tight; which of several shortest solutions
  // comes back is no longer the first in the pruned solver's order.
  bool skipBeyondReach = false;
  // The states of a shortest solution from some board of the same blocks
  // (a level's start, say) to a goal, in order. Every state on it is known
  // to be exactly as far from a goal as it is from the path's end, so a
  // state met on the path gives a solution of known length: the search
  // then needs a move limit no longer than that, and ends with that
  // solution once every shorter length is ruled out.
  const std::vector<DataOfBoard::BoardSnapshotPtr>* shortestPath = nullptr;
};

struct ExactSearchStats {
  // Every slide result examined (the goal test ran on each).
  uint64_t mSlideResults = 0;
  // Slide results looked up in the set of recent states (the others were
  // known without).
  uint64_t mLookups = 0;
  // States whose children were derived.
  uint64_t mExpanded = 0;
  // Distinct states met, the start included.
  uint64_t mVisited = 0;
  // Bytes held by the states, the set of recent states and the buffers, at
  // the largest.
  size_t mPeakBytes = 0;
  // Bits of the packed state, and whether its fields are digits of a
  // mixed-radix number (see ExactStateCodec).
  int mKeyBits = 0;
  bool mMixedRadix = false;
};

struct ExactSearchResult {
  EExactOutcome mOutcome = EExactOutcome::Unsearchable;
  // The solution's length when solved; otherwise the depth explored in full.
  int mMoves = 0;
  // The goal board, with mUseSteps set, when solved.
  std::unique_ptr<DataOfBoard::BoardData> mGoal;
  ExactSearchStats mStats;
};

// The plain breadth-first search for a truly shortest solution: the same
// moves and the same goal as the pruned solver (the red block covers the
// exit cell), every move explored, states
// told apart by their exact packed form instead of a 32-bit hash. Children
// come in the pruned solver's order and the first goal met wins, so among
// equally short solutions it returns the first in that order. Nothing is
// recorded in the hash library, whose entries are the pruned solver's.
// Unlike the pruned solver it tests the start too: a start on the goal is
// solved in 0 moves, with a chain of the start alone.
//
// Since every move can be undone, the children of a state d moves from the
// start lie d - 1, d or d + 1 moves from it; the set that tells new states
// from known ones therefore only holds the last two layers and the one being
// built, while all layers are kept, in the order met, as bare keys. The
// solution is traced back from the goal: the parent of a state is the first
// state of the layer before it (in that order) of which it is a child,
// exactly the one whose expansion first met it.
//
// Safe to run on several threads at once; each call owns all it uses.
class SearchBoard;

class ExactSearch {
 public:
  static ExactSearchResult Run(const DataOfBoard::BoardData& board, const ExactSearchLimits& limits,
                               std::vector<DataOfBoard::BoardSnapshotPtr>& outSnapshotOfMoves);
  // Whether an exact search can take the board at all (it fits the search
  // grid and has a red block); logs why not. Shared by every exact search.
  static bool CanSearch(const SearchBoard& board);
};
