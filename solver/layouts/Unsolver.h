#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "board/BoardData.h"
#include "board/BoardSnapshot.h"
#include "solver/core/ExactExpander.h"
#include "solver/core/SearchBoard.h"
#include "solver/layouts/RecentStateSet.h"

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
  // Bytes held at the largest: the states met, in layers, and the set of
  // recent ones.
  size_t mPeakBytes = 0;
};

// Finds the hardest start of a board's layout by searching backwards from
// the goal.
//
// Slides are reversible, so the states reachable from a board form one
// connected set, and every state of the set is a possible start of the same
// layout. The search explores that whole set breadth-first from the given
// board. The goal states are those whose red block covers the exit cell
// (states are packed and children derived as by the exact search). A second
// breadth-first search runs from all goal states at once, deriving each
// state's children again (cheaper than storing them: a state has a dozen or
// more); the layer a state lands in is its distance to the nearest goal:
// exactly the length of its shortest solution, because a solution is a path
// in the same graph. The farthest layer holds the hardest starts; among them
// the one whose block anchors, taken in block id order, come first is taken,
// which depends only on the layout, never on the starting board or the run.
//
// Neither search numbers the states or keeps a table of the whole set: with
// edges both ways, a child is in its parent's layer or a neighbour of it, so
// telling a new state from a known one needs only those three layers, a set
// that stays small enough to be probed from cache. Nor does either slide a
// block along a line (its places along one axis, all else fixed) that
// another state of the line was expanded along: the line's states are one
// slide from each other, so they are all known then.
//
// The solution is read off the layers: from the hardest start, take every
// time the first child (blocks in block order, directions Left, Right, Up,
// Down, shorter slides first) that lies in the next layer nearer a goal.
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
  using Key = uint64_t;

  // Each block's line marks and the most children a state can have.
  void MarkLines(const SearchBoard& board, const ExactStateCodec& codec);
  template <typename Expander, typename Lines>
  UnsolveResult RunWith(Expander& expander, Lines& lines, size_t maxStates, bool withChain);
  // Breadth-first from the states in mQueue, appending every state met to
  // it layer after layer (mLayerEnds); false when more than maxStates are
  // met. With findGoals, the goal states go to mGoals.
  // `expected`: how many states the set of recent ones may come to hold.
  template <typename Lines>
  bool Sweep(Lines& lines, int keyBits, size_t expected, size_t maxStates, bool findGoals);
  // Of the states in the last layer, the one whose anchors in block id
  // order come first.
  template <typename Expander>
  Key FirstOfFarthest(Expander& expander);
  template <typename Expander>
  void Chain(Expander& expander, Key hardest, std::vector<DataOfBoard::BoardSnapshotPtr>& outChain);
  void NotePeak();
  size_t LayerBegin(size_t layer) const { return layer == 0 ? 0 : mLayerEnds[layer - 1]; }

  // Only the layer being expanded and its two neighbours: in a graph whose
  // edges go both ways a child lies at most one layer from its parent, so
  // every older layer is behind for good.
  RecentStateSet mRecent;
  std::vector<Key> mQueue;
  std::vector<size_t> mLayerEnds;
  // By block and axis: the mark of its line (0 where the key leaves no
  // room for one).
  std::vector<uint64_t> mLineMarks;
  size_t mMostChildren = 0;
  // The most states the set held at a layer's start, in the last sweep.
  size_t mLargestWindow = 0;
  std::vector<Key> mGoals;
  // The children of the states expanded ahead, state by state.
  static constexpr size_t kAhead = 8;
  struct Pending {
    Key key;
    size_t slot;
    uint64_t mark;
  };
  struct Batch {
    size_t count = 0;
    uint32_t slides = 0;
    size_t generation = 0;
  };
  std::vector<Pending> mPending;
  Batch mBatches[kAhead];
  std::vector<Key> mChildren;
  uint64_t mSlides = 0;
  size_t mPeakBytes = 0;
};
