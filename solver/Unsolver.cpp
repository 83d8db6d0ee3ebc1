/*
 * Numbers every state reachable from a board, then spreads distances from all goals at once over
 * the same graph and picks a farthest state. Both passes derive children through one helper, which
 * skips moves known to lead to states already met. The numbers given in the first pass index the
 * keys, distances and first moves, so the second pass and the solution chain depend on that pass
 * having finished.
 */
#include "solver/Unsolver.h"

#include <algorithm>
#include <numeric>

#include "solver/BitboardExpander.h"
#include "solver/ExactStateCodec.h"

using DataOfBoard::BoardSnapshot;
using DataOfBoard::BoardSnapshotPtr;
using EOutcome = UnsolveResult::EOutcome;

UnsolveResult Unsolver::Run(const DataOfBoard::BoardData& board, size_t maxStates, bool withChain) {
  return Run(*board.CreateSnapshot(), maxStates, withChain);
}

// Capacities are counted, so room kept from a larger earlier run is included; the small per-parent
// child buffers are not.
size_t Unsolver::Bytes() const {
  return mIndex.MemoryBytes() + mKeys.capacity() * sizeof(Key) + mGoals.capacity() * sizeof(uint32_t) +
         mDistance.capacity() * sizeof(uint16_t) + mQueue.capacity() * sizeof(uint32_t) + mReached.capacity();
}

UnsolveResult Unsolver::Run(const BoardSnapshot& start, size_t maxStates, bool withChain) {
  UnsolveResult result;
  SearchBoard board(start);
  if (!board.Usable() || board.RedBlocks().empty()) {
    result.mOutcome = board.Usable() ? EOutcome::NoRedBlock : EOutcome::TooLarge;
    return result;
  }
  const ExactStateCodec codec(board);
  if (!codec.FitsWord()) {
    result.mOutcome = EOutcome::TooLarge;
    return result;
  }
  // Both expanders give the same children in the same order, so the choice affects speed and not
  // the result.
  if (BitboardExpander<Key>::Fits(board)) {
    BitboardExpander<Key> expander(board, codec);
    return RunWith(expander, maxStates, withChain);
  }
  ExactExpander<Key> expander(board, codec);
  return RunWith(expander, maxStates, withChain);
}

template <typename Expander>
UnsolveResult Unsolver::RunWith(Expander& expander, size_t maxStates, bool withChain) {
  UnsolveResult result;
  SearchBoard& board = expander.Board();
  const ExactStateCodec& codec = expander.Codec();
  mIndex.Clear();
  mKeys.clear();
  mGoals.clear();
  // As in the exact search: the children that slide the block a state was
  // first reached by, along the same axis, are the state it was reached
  // from or that state's children, all met already in either pass.
  const bool tellsMoves = board.BlockCount() < kNoMove / 2;
  uint64_t slides = 0;
  const auto childrenOf = [&](Key key, uint8_t reached) {
    mChildren.clear();
    mChildMoves.clear();
    expander.Expand(key, [&](const typename Expander::Child& child) {
      // Counted before the skip below, so skipped slides are included.
      ++slides;
      // With 127 blocks or more, every move is kNoMove and nothing is skipped.
      const uint8_t move = tellsMoves ? child.BlockAxis() : kNoMove;
      if (move == reached && reached != kNoMove) return true;
      mChildren.push_back(child.key);
      mChildMoves.push_back(move);
      return true;
    });
    // Every child's slot starts loading before the first is looked at.
    for (const Key child : mChildren) mIndex.Prefetch(child);
  };

  // The whole set, breadth-first from the given board.
  const Key startKey = codec.Encode<Key>(board.StartState());
  mIndex.Insert(startKey);
  mKeys.push_back(startKey);
  mReached.assign(1, kNoMove);
  // mKeys is also the queue and grows during the loop. A key's place in it must equal its number
  // in mIndex, so the two are extended together.
  for (size_t state = 0; state < mKeys.size(); ++state) {
    childrenOf(mKeys[state], mReached[state]);
    // The expander holds the parent's goal test.
    if (expander.IsGoal()) mGoals.push_back(static_cast<uint32_t>(state));
    for (size_t i = 0; i < mChildren.size(); ++i) {
      if (!mIndex.Insert(mChildren[i]).added) continue;
      mKeys.push_back(mChildren[i]);
      mReached.push_back(mChildMoves[i]);
    }
    // Checked after a whole parent, so the count can pass the cap by that parent's new children; a
    // set of exactly maxStates still goes through.
    if (mKeys.size() > maxStates) {
      result.mOutcome = EOutcome::CapReached;
      result.mStates = mKeys.size();
      result.mSlideResults = slides;
      result.mPeakBytes = Bytes();
      return result;
    }
  }
  const size_t count = mKeys.size();
  result.mStates = count;
  result.mSlideResults = slides;
  result.mGoals = mGoals.size();
  // Leaving here also keeps the second pass from reading the back of an empty queue.
  if (mGoals.empty()) {
    result.mOutcome = EOutcome::NoGoal;
    result.mPeakBytes = Bytes();
    return result;
  }

  // Distances to the nearest goal, from all goals at once.
  mDistance.assign(count, kFar);
  // First moves of the forward pass mean nothing from the goals, and stale ones would skip
  // children that are still needed.
  mReached.assign(count, kNoMove);
  mQueue.assign(mGoals.begin(), mGoals.end());
  for (const uint32_t goal : mGoals) mDistance[goal] = 0;
  for (size_t at = 0; at < mQueue.size(); ++at) {
    const uint32_t state = mQueue[at];
    const auto next = static_cast<uint16_t>(mDistance[state] + 1);
    childrenOf(mKeys[state], mReached[state]);
    for (size_t i = 0; i < mChildren.size(); ++i) {
      // The first pass closed the set under slides, so every child has a number and the lookup
      // cannot miss.
      const uint32_t child = mIndex.Find(mChildren[i]);
      // The queue runs in order of distance, so the first value written is the shortest: goals
      // hold 0, their new neighbours 1, the next ones 2.
      if (mDistance[child] != kFar) continue;
      mDistance[child] = next;
      mReached[child] = mChildMoves[i];
      mQueue.push_back(child);
    }
  }
  // Slides are reversible, so every state has been queued by now and the last one is a farthest.
  const uint16_t farthest = mDistance[mQueue.back()];
  const Key hardest = FirstOfFarthest(expander, farthest);
  result.mOutcome = EOutcome::Hardest;
  result.mMoves = farthest;
  result.mPeakBytes = Bytes();
  // States of equal distance lie together in the queue, so the count walks back from the end until
  // the distance drops.
  for (auto it = mQueue.rbegin(); it != mQueue.rend() && mDistance[*it] == farthest; ++it) ++result.mHardestCount;
  // The snapshot shows the expander's current state, which is still the last one expanded until
  // this load.
  expander.Load(hardest);
  result.mHardest = board.CreateSnapshot();
  if (withChain) Chain(expander, hardest, farthest, result.mChain);
  return result;
}

// Reads the queue and distances left by the second pass, so it must run before they are reused.
template <typename Expander>
Unsolver::Key Unsolver::FirstOfFarthest(Expander& expander, uint16_t farthest) {
  const SearchBoard& board = expander.Board();
  std::vector<size_t> byID(board.BlockCount());
  std::iota(byID.begin(), byID.end(), size_t{0});
  std::sort(byID.begin(), byID.end(), [&](size_t a, size_t b) { return board.BlockAt(a).id < board.BlockAt(b).id; });
  std::vector<SearchBoard::Anchor> anchors(board.BlockCount());
  std::vector<SearchBoard::Anchor> best;
  std::vector<SearchBoard::Anchor> candidate(board.BlockCount());
  Key bestKey = 0;
  for (auto it = mQueue.rbegin(); it != mQueue.rend() && mDistance[*it] == farthest; ++it) {
    expander.Codec().Decode(mKeys[*it], std::span<SearchBoard::Anchor>(anchors));
    // Put in id order, anchors compare the same whatever index order the starting board gave: {9,
    // 12} comes before {9, 14}.
    for (size_t i = 0; i < byID.size(); ++i) candidate[i] = anchors[byID[i]];
    if (best.empty() || candidate < best) {
      best = candidate;
      bestKey = mKeys[*it];
    }
  }
  return bestKey;
}

// Needs the index and distances of the finished run. The chain gets moves + 1 snapshots, just the
// start when moves is 0.
template <typename Expander>
void Unsolver::Chain(Expander& expander, Key hardest, int moves, std::vector<BoardSnapshotPtr>& outChain) {
  outChain.clear();
  expander.Load(hardest);
  outChain.push_back(expander.Board().CreateSnapshot());
  Key key = hardest;
  for (int left = moves; left > 0; --left) {
    // The first child in the solver's order that is one move nearer a goal;
    // a state d moves away always has one.
    Key nearer = key;
    // Expands without the first-move skip, so the choice is made among all children. For 3 moves
    // it looks for distance 2, then 1, then 0.
    expander.Expand(key, [&](const typename Expander::Child& child) {
      const uint32_t index = mIndex.Find(child.key);
      if (index == StateIndexMap::kNone || mDistance[index] != left - 1) return true;
      nearer = child.key;
      return false;
    });
    key = nearer;
    // Expanding visits children without making one current, so the chosen state is loaded before
    // its snapshot.
    expander.Load(key);
    outChain.push_back(expander.Board().CreateSnapshot());
  }
}
