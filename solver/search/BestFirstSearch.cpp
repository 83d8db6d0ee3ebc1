#include "solver/search/BestFirstSearch.h"

#include <algorithm>
#include <cstdint>

#include "solver/core/BitboardExpander.h"
#include "solver/core/ExactExpander.h"
#include "solver/core/ExactStateCodec.h"
#include "solver/core/SearchBoard.h"
#include "solver/search/StateIndexMap.h"

using DataOfBoard::BoardData;
using DataOfBoard::BoardSnapshotPtr;

namespace {

// States expanded before their children are looked up together, and how
// far ahead of a look-up its slot is fetched.
constexpr size_t kBatch = 16;
constexpr size_t kPrefetchAhead = 16;

template <typename Expander>
class Searcher {
 public:
  using Key = uint64_t;
  using Child = typename Expander::Child;

  Searcher(SearchBoard& board, const ExactStateCodec& codec, const ExactSearchLimits& limits)
      : mExpander(board, codec),
        mCodec(codec),
        mLimits(limits),
        // Distances are kept in a byte each.
        mLimit(static_cast<size_t>(std::clamp(limits.maxMoves, 0, 254))),
        mTellsMoves(board.BlockCount() < kNoMove / 2) {}

  ExactSearchResult Run(const BoardSnapshotPtr& start, std::vector<BoardSnapshotPtr>& outSnapshotOfMoves) {
    ExactSearchResult result;
    result.mStats.mKeyBits = mCodec.Bits();
    result.mStats.mMixedRadix = mCodec.MixedRadix();
    const Key startKey = mCodec.Encode<Key>(mExpander.Board().StartState());
    mExpander.Load(startKey);
    Add(startKey, 0);
    if (mExpander.IsGoal()) {
      outSnapshotOfMoves.assign(1, start);
      result.mGoal = BoardData::CreateFromSnapshot(*start);
      result.mGoal->mUseSteps = 0;
      return Finish(result, EExactOutcome::Solved, 0);
    }
    Open(0, mExpander.MovesLeftAtLeast(), 0);
    for (;;) {
      // Every state of a smaller sum has been expanded: no solution is
      // shorter than the current sum.
      while (mSum < mOpen.size() && Empty(mSum)) ++mSum;
      if (mSum >= mBestGoal) break;
      if (mSum >= mOpen.size()) {
        if (mSkipped > 0) return Finish(result, EExactOutcome::MoveLimit, mLimit);
        // Every state was expanded at its true distance.
        return Finish(result, EExactOutcome::NoSolution, *std::max_element(mMoves.begin(), mMoves.end()));
      }
      std::vector<uint32_t>& stack = Deepest(mSum);
      const auto moves = static_cast<uint8_t>(&stack - mOpen[mSum].data());
      mBatch.clear();
      while (!stack.empty() && mBatch.size() < kBatch) {
        // A state met again by a shorter way was opened anew; the older
        // entry is stale.
        if (mMoves[stack.back()] == moves) mBatch.push_back(stack.back());
        stack.pop_back();
      }
      if (!ExpandBatch(moves)) return Finish(result, EExactOutcome::StateLimit, mSum == 0 ? 0 : mSum - 1);
    }
    TraceBack(start, outSnapshotOfMoves);
    mExpander.Load(mGoalKey);
    outSnapshotOfMoves.push_back(mExpander.Board().CreateSnapshot());
    result.mGoal = BoardData::CreateFromSnapshot(*outSnapshotOfMoves.back());
    result.mGoal->mUseSteps = static_cast<uint16_t>(mBestGoal);
    return Finish(result, EExactOutcome::Solved, mBestGoal);
  }

 private:
  // Expands the states of mBatch, all `moves` moves from the start, and
  // then looks their children up together, so that the look-ups' waits for
  // memory overlap. False when the state limit was passed.
  bool ExpandBatch(uint8_t moves) {
    const size_t next = moves + 1u;
    mChildren.clear();
    for (const uint32_t state : mBatch) {
      ++mExpanded;
      const Key parent = mKeys[state];
      const uint8_t reached = mReached[state];
      const bool all = mExpander.Expand(parent, [&](const Child& child) {
        ++mSlideResults;
        if (child.goal) {
          if (next > mLimit) {
            ++mSkipped;
          } else if (next < mBestGoal) {
            mBestGoal = next;
            mGoalKey = child.key;
            mGoalParent = parent;
          }
          // A goal at the current sum is a shortest solution: stop here.
          return mBestGoal > mSum;
        }
        // The block that moved into this state, along the same axis again:
        // a state one move from the state's parent, so known already no
        // farther than this one (see ExactSearch's MoveOf).
        const uint8_t move = mTellsMoves ? child.BlockAxis() : kNoMove;
        if (move == reached && reached != kNoMove) return true;
        const size_t sum = next + static_cast<size_t>(mExpander.MovesLeftAtLeast());
        if (sum > mLimit || sum >= mBestGoal) {
          mSkipped += sum > mLimit;
          return true;
        }
        mChildren.push_back({child.key, static_cast<uint8_t>(sum - next), move});
        return true;
      });
      if (!all) return true;
    }
    for (size_t i = 0; i < std::min(kPrefetchAhead, mChildren.size()); ++i) mIndex.Prefetch(mChildren[i].key);
    for (size_t i = 0; i < mChildren.size(); ++i) {
      if (i + kPrefetchAhead < mChildren.size()) mIndex.Prefetch(mChildren[i + kPrefetchAhead].key);
      ++mLookups;
      const StateIndexMap::Found found = mIndex.Insert(mChildren[i].key);
      if (found.added) {
        mKeys.push_back(mChildren[i].key);
        mMoves.push_back(static_cast<uint8_t>(next));
        mReached.push_back(mChildren[i].move);
        if (mKeys.size() > mLimits.maxStates) return false;
      } else if (mMoves[found.index] > next) {
        mMoves[found.index] = static_cast<uint8_t>(next);
        mReached[found.index] = mChildren[i].move;
      } else {
        continue;
      }
      Open(found.index, mChildren[i].movesLeft, next);
    }
    return true;
  }

  void Add(Key key, uint8_t moves) {
    mIndex.Insert(key);
    mKeys.push_back(key);
    mMoves.push_back(moves);
    mReached.push_back(kNoMove);
  }

  void Open(uint32_t state, int movesLeft, size_t moves) {
    const size_t sum = moves + static_cast<size_t>(movesLeft);
    if (mOpen.size() <= sum) mOpen.resize(sum + 1);
    std::vector<std::vector<uint32_t>>& byMoves = mOpen[sum];
    if (byMoves.size() <= moves) byMoves.resize(moves + 1);
    byMoves[moves].push_back(state);
    // The bound may drop by more than one move along a move on some boards;
    // a smaller sum is then searched again first.
    mSum = std::min(mSum, sum);
  }

  bool Empty(size_t sum) const {
    for (const auto& stack : mOpen[sum]) {
      if (!stack.empty()) return false;
    }
    return true;
  }

  std::vector<uint32_t>& Deepest(size_t sum) {
    std::vector<std::vector<uint32_t>>& byMoves = mOpen[sum];
    size_t moves = byMoves.size();
    while (byMoves[moves - 1].empty()) --moves;
    return byMoves[moves - 1];
  }

  // The chain from the start to the goal's parent: each state's distance
  // is that of a way from the start, so a neighbour one move nearer is on
  // a way no longer than the solution (and none is shorter).
  void TraceBack(const BoardSnapshotPtr& start, std::vector<BoardSnapshotPtr>& outSnapshotOfMoves) {
    std::vector<Key> keys = {mGoalParent};
    for (size_t moves = mBestGoal - 1; moves-- > 0;) {
      mExpander.Expand(keys.back(), [&](const Child& child) {
        const uint32_t found = mIndex.Find(child.key);
        if (found == StateIndexMap::kNone || mMoves[found] != moves) return true;
        keys.push_back(child.key);
        return false;
      });
    }
    outSnapshotOfMoves.assign(1, start);
    for (size_t i = keys.size() - 1; i-- > 0;) {
      mExpander.Load(keys[i]);
      outSnapshotOfMoves.push_back(mExpander.Board().CreateSnapshot());
    }
  }

  ExactSearchResult Finish(ExactSearchResult& result, EExactOutcome outcome, size_t moves) {
    size_t open = 0;
    for (const auto& byMoves : mOpen) {
      for (const auto& stack : byMoves) open += stack.capacity() * sizeof(uint32_t);
    }
    result.mOutcome = outcome;
    result.mMoves = static_cast<int>(moves);
    result.mStats.mSlideResults = mSlideResults;
    result.mStats.mExpanded = mExpanded;
    result.mStats.mLookups = mLookups;
    result.mStats.mVisited = mKeys.size();
    result.mStats.mPeakBytes = mIndex.MemoryBytes() + mKeys.capacity() * sizeof(Key) + mMoves.capacity() +
                                  mReached.capacity() + open;
    return std::move(result);
  }

  Expander mExpander;
  const ExactStateCodec& mCodec;
  const ExactSearchLimits& mLimits;
  size_t mLimit;
  bool mTellsMoves;
  StateIndexMap mIndex;
  // By state number: its key and the fewest moves it is known to be from
  // the start.
  std::vector<Key> mKeys;
  std::vector<uint8_t> mMoves;
  // The block and axis of the move by which the state got its distance.
  std::vector<uint8_t> mReached;
  static constexpr uint8_t kNoMove = 0xFF;
  std::vector<uint32_t> mBatch;
  struct Found {
    Key key;
    uint8_t movesLeft;
    uint8_t move;
  };
  std::vector<Found> mChildren;
  // States to expand by moves made plus the bound, then by moves made.
  std::vector<std::vector<std::vector<uint32_t>>> mOpen;
  size_t mSum = 0;
  size_t mBestGoal = SIZE_MAX;
  Key mGoalKey = 0;
  Key mGoalParent = 0;
  uint64_t mSlideResults = 0;
  uint64_t mExpanded = 0;
  uint64_t mLookups = 0;
  uint64_t mSkipped = 0;
};

}  // namespace

ExactSearchResult BestFirstSearch::Run(const BoardData& board, const ExactSearchLimits& limits,
                                       std::vector<BoardSnapshotPtr>& outSnapshotOfMoves) {
  const BoardSnapshotPtr start = board.CreateSnapshot();
  SearchBoard searchBoard(*start);
  if (!ExactSearch::CanSearch(searchBoard)) return {};
  const ExactStateCodec codec(searchBoard);
  if (!codec.FitsWord()) return {};
  if (BitboardExpander<uint64_t>::Fits(searchBoard)) {
    return Searcher<BitboardExpander<uint64_t>>(searchBoard, codec, limits).Run(start, outSnapshotOfMoves);
  }
  return Searcher<ExactExpander<uint64_t>>(searchBoard, codec, limits).Run(start, outSnapshotOfMoves);
}
