#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "board/BoardData.h"
#include "board/BoardSnapshot.h"
#include "solver/ExactExpander.h"
#include "solver/SearchBoard.h"
#include "solver/StateIndexMap.h"

// What unsolving a board found.
struct UnsolveResult {
  enum class EOutcome {
    Hardest,     // the whole set was explored; mHardest is its farthest state
    NoGoal,      // the whole set was explored and holds no goal state
    CapReached,  // the set holds more than the cap allowed; nothing else is known
    NoRedBlock,  // no goal can be defined
    TooLarge,    // the board's states do not fit one machine word
  };
  EOutcome mOutcome = EOutcome::NoGoal;
  // States explored: the size of the reachable set unless the cap was reached.
  size_t mStates = 0;
  size_t mGoals = 0;
  // The hardest start's shortest solution length, and how many states are
  // that far from every goal.
  int mMoves = 0;
  size_t mHardestCount = 0;
  uint64_t mSlideResults = 0;
  // The hardest start and, when asked for, its shortest solution as a chain
  // of snapshots from the start to a goal.
  DataOfBoard::BoardSnapshotPtr mHardest;
  std::vector<DataOfBoard::BoardSnapshotPtr> mChain;
  // Bytes held at the largest: the state numbers, keys and distances.
  size_t mPeakBytes = 0;
};

// Finds the hardest start of a board's layout by searching backwards from
// the goal.
//
// Slides are reversible, so the states reachable from a board form one
// connected set, and every state of the set is a possible start of the same
// layout. The search explores that whole set breadth-first from the given
// board, numbering each state the first time it is met. The goal states are
// those whose red block covers the exit cell (states are packed and children
// derived as by the exact search). A second breadth-first search runs from
// all goal states at once, deriving each state's children again (cheaper
// than storing them: a state has a dozen or more), which gives each state
// its distance to the nearest goal: exactly the length of its shortest
// solution, because a solution is a path in the same graph. The farthest state is the hardest
// start; among several equally far ones the one whose block anchors, taken
// in block id order, come first is taken, which depends only on the layout,
// never on the starting board or the run.
//
// The solution is read off the distances: from the hardest start, take
// every time the first child (blocks in block order, directions Left,
// Right, Up, Down, shorter slides first) that is one move nearer a goal.
// That is the first shortest solution in the order the breadth-first solver
// derives children, so the exact search finds the same one.
//
// An Unsolver keeps its buffers between runs; one per thread.
class Unsolver {
 public:
  static constexpr size_t kDefaultMaxStates = 20'000'000;

  // Explores at most maxStates states. The chain is built only when asked
  // for: callers that compare layouts need just the distance.
  UnsolveResult Run(const DataOfBoard::BoardData& board, size_t maxStates, bool withChain = true);
  UnsolveResult Run(const DataOfBoard::BoardSnapshot& start, size_t maxStates, bool withChain = true);

 private:
  static constexpr uint16_t kFar = UINT16_MAX;
  static constexpr uint8_t kNoMove = 0xFF;

  using Key = uint64_t;

  template <typename Expander>
  UnsolveResult RunWith(Expander& expander, size_t maxStates, bool withChain);
  // Of the states in the farthest layer (the end of the queue), the one
  // whose anchors in block id order come first.
  template <typename Expander>
  Key FirstOfFarthest(Expander& expander, uint16_t farthest);
  template <typename Expander>
  void Chain(Expander& expander, Key hardest, int moves, std::vector<DataOfBoard::BoardSnapshotPtr>& outChain);
  size_t Bytes() const;

  StateIndexMap mIndex;
  std::vector<uint64_t> mKeys;
  std::vector<uint32_t> mGoals;
  std::vector<uint16_t> mDistance;
  std::vector<uint32_t> mQueue;
  std::vector<Key> mChildren;
  std::vector<uint8_t> mChildMoves;
  // By state: the block and axis of the move it was first reached by, in
  // the pass under way.
  std::vector<uint8_t> mReached;
};
