#include "solver/search/ExactSearch.h"

#include <algorithm>
#include <deque>
#include <utility>

#include "engine/log/Log.h"
#include "solver/search/AutomaticBoardBuilder.h"
#include "solver/core/BitboardExpander.h"
#include "solver/core/ExactExpander.h"
#include "solver/search/ExactKeySet.h"
#include "solver/search/ExactLayers.h"
#include "solver/core/ExactStateCodec.h"
#include "solver/core/SearchBoard.h"

using DataOfBoard::BoardData;
using DataOfBoard::BoardSnapshotPtr;

namespace {

// Parents expanded before their children are looked up together: enough
// lookups in flight to hide the memory latency, few enough to stay in cache.
constexpr size_t kBatchParents = 64;
constexpr size_t kPrefetchAhead = 16;

enum class PassEnd { LayerDone, Goal, StateLimit };

template <typename Key, typename Expander>
class Searcher {
 public:
  using Child = typename Expander::Child;

  Searcher(SearchBoard& board, const ExactStateCodec& codec, const ExactSearchLimits& limits)
      : mExpander(board, codec), mCodec(codec), mLimits(limits), mLayers(std::max(codec.Bits(), 1)) {
    // Room for every child of a batch: a block has one child per place it
    // could slide to along each axis.
    size_t most = 0;
    for (size_t i = 0; i < board.BlockCount(); ++i) {
      most += static_cast<size_t>(codec.ColPlaces(i) - 1 + codec.RowPlaces(i) - 1);
    }
    mChildren.resize(kBatchParents * most);
    mChildMoves.resize(mChildren.size());
    mSlots.resize(mChildren.size());
    mTellsMoves = board.BlockCount() < kNoMove / 2;
    mLimit = std::max(limits.maxMoves, 0);
    if (limits.shortestPath) TakePath(board, *limits.shortestPath);
  }

  ExactSearchResult Run(const BoardSnapshotPtr& start, std::vector<BoardSnapshotPtr>& outSnapshotOfMoves) {
    ExactSearchResult result;
    result.mStats.mKeyBits = mCodec.Bits();
    result.mStats.mMixedRadix = mCodec.MixedRadix();
    const Key startKey = mCodec.Encode<Key>(mExpander.Board().StartState());
    // A start on the goal is solved in no moves (within any limit).
    mExpander.Load(startKey);
    if (mExpander.IsGoal()) {
      outSnapshotOfMoves.assign(1, start);
      result.mGoal = BoardData::CreateFromSnapshot(*start);
      result.mGoal->mUseSteps = 0;
      mLayers.Push(startKey);
      return Finish(result, EExactOutcome::Solved, 0);
    }
    mLayers.Push(startKey);
    mMovesNow.assign(1, kNoMove);
    mMovesNext.clear();
    mLayers.EndLayer();
    mSet.Reset(1);
    mSet.Insert(startKey);
    // The start on the path is as far from a goal as the path says.
    if (MeetsPath(startKey, 0)) return Finish(result, EExactOutcome::Solved, AlongPath(start, result, outSnapshotOfMoves));
    const auto maxMoves = static_cast<size_t>(std::max(mLimits.maxMoves, 0));
    for (size_t depth = 0;; ++depth) {
      // Every state up to `depth` moves away has been tested: a way on
      // along the path no longer than one move more is a shortest one.
      if (mViaPath <= depth + 1) return Finish(result, EExactOutcome::Solved, AlongPath(start, result, outSnapshotOfMoves));
      if (mLayers.LayerSize(depth) == 0) {
        // With states skipped, running dry proves only the limit.
        if (mSkipped > 0) return Finish(result, EExactOutcome::MoveLimit, maxMoves);
        return Finish(result, EExactOutcome::NoSolution, depth - 1);
      }
      if (depth >= mLimit) return Finish(result, EExactOutcome::MoveLimit, depth);
      const PassEnd end = Pass(depth);
      if (end == PassEnd::Goal) {
        TraceBack(mLayers.At(mGoalParent), depth, start, outSnapshotOfMoves);
        mExpander.Load(mGoalKey);
        outSnapshotOfMoves.push_back(mExpander.Board().CreateSnapshot());
        result.mGoal = BoardData::CreateFromSnapshot(*outSnapshotOfMoves.back());
        result.mGoal->mUseSteps = static_cast<uint16_t>(depth + 1);
        return Finish(result, EExactOutcome::Solved, depth + 1);
      }
      mLayers.EndLayer();
      mMovesNow.swap(mMovesNext);
      mMovesNext.clear();
      if (end == PassEnd::StateLimit) return Finish(result, EExactOutcome::StateLimit, depth);
      PrepareSet(depth + 1);
    }
  }

 private:
  ExactSearchResult Finish(ExactSearchResult& result, EExactOutcome outcome, size_t moves) {
    NotePeak();
    result.mOutcome = outcome;
    result.mMoves = static_cast<int>(moves);
    result.mStats.mSlideResults = mSlideResults;
    result.mStats.mExpanded = mExpanded;
    result.mStats.mLookups = mLookups;
    result.mStats.mVisited = mLayers.Size();
    result.mStats.mPeakBytes = mPeakBytes;
    return std::move(result);
  }

  // A state s was first reached from its parent p by sliding block b along
  // one axis; every other block stands in s as in p. So every place b can
  // slide to along that axis from s is a place it could slide to from p in
  // one move (the free stretch around b is the same in both, b's own cells
  // never stop it): those children of s are p itself or p's children, all
  // at most as far from the start as s and already known. Tagging each
  // state with (b, axis) lets the search skip their look-ups; they are
  // still counted and goal-tested (a goal among them would have ended the
  // search a layer earlier).
  static constexpr uint8_t kNoMove = 0xFF;
  uint8_t MoveOf(const Child& child) const {
    return mTellsMoves ? child.BlockAxis() : kNoMove;
  }

  // Expands layer `depth` into the next one. At a goal, its key and its
  // parent's index are in mGoalKey and mGoalParent.
  PassEnd Pass(size_t depth) {
    const size_t end = mLayers.LayerEnd(depth);
    // A child needing more moves than are left past it is not kept.
    const int movesLeft = static_cast<int>(mLimit) - static_cast<int>(depth) - 1;
    const bool skip = mLimits.skipBeyondReach;
    // Counted in locals: the stores of children might alias members.
    uint64_t slides = 0, skipped = 0;
    PassEnd passEnd = PassEnd::LayerDone;
    for (size_t first = mLayers.LayerBegin(depth); first < end; first += kBatchParents) {
      const size_t last = std::min(end, first + kBatchParents);
      Key* const children = mChildren.data();
      size_t count = 0;
      uint8_t* const childMoves = mChildMoves.data();
      for (size_t parent = first; parent < last; ++parent) {
        bool goal = false;
        const uint8_t reached = mMovesNow[parent - mLayers.LayerBegin(depth)];
        const Key key = mLayers.At(parent);
        mExpander.Expand(key, [&](const Child& child) {
          ++slides;
          if (child.goal) {
            goal = true;
            mGoalKey = child.key;
            return false;
          }
          const uint8_t move = MoveOf(child);
          // Known without a look-up: see MoveOf.
          if (move == reached && reached != kNoMove) return true;
          if (skip && mExpander.MovesLeftAtLeast() > movesLeft) {
            ++skipped;
            return true;
          }
          childMoves[count] = move;
          children[count++] = child.key;
          return true;
        });
        if (goal) {
          mExpanded += parent - first + 1;
          mGoalParent = parent;
          passEnd = PassEnd::Goal;
          break;
        }
      }
      if (passEnd == PassEnd::Goal) break;
      mExpanded += last - first;
      mLookups += count;
      if (!InsertNew(depth, count)) {
        passEnd = PassEnd::StateLimit;
        break;
      }
    }
    mSlideResults += slides;
    mSkipped += skipped;
    return passEnd;
  }

  // Adds the new ones among the first `count` of mChildren to the set and
  // the layer being built, in order; false when the state limit was passed.
  bool InsertNew(size_t depth, size_t count) {
    if (!mSet.HasRoomFor(mSet.Size() + count)) {
      // Growing the set in place would hold the old slots and the new ones
      // at once; rebuilding it from the layers holds only the new.
      RebuildSet(depth, (mSet.Size() + count) * 9 / 8);
    }
    const Key* const children = mChildren.data();
    size_t* const slots = mSlots.data();
    for (size_t i = 0; i < count; ++i) slots[i] = mSet.SlotOf(children[i]);
    for (size_t i = 0; i < std::min(kPrefetchAhead, count); ++i) mSet.Prefetch(slots[i]);
    for (size_t i = 0; i < count; ++i) {
      if (i + kPrefetchAhead < count) mSet.Prefetch(slots[i + kPrefetchAhead]);
      if (mSet.InsertAt(slots[i], children[i])) {
        if (!mPath.empty()) MeetsPath(children[i], depth + 1);
        mLayers.Push(children[i]);
        mMovesNext.push_back(mChildMoves[i]);
        if (mLayers.Size() > mLimits.maxStates) return false;
      }
    }
    NotePeak();
    return true;
  }

  // Makes the set ready for expanding layer `depth`: the layer two before
  // it is no longer needed, so its keys leave (erasing costs one probe a
  // key, where rebuilding the set would re-insert two layers). The set is
  // rebuilt only when the coming layers will not fit it, or when it has
  // grown to more than twice what they need, which would be memory held to
  // the end of the search.
  void PrepareSet(size_t depth) {
    if (depth >= 2) EraseLayer(depth - 2);
    const size_t before = mLayers.LayerSize(depth - 1);
    const size_t current = mLayers.LayerSize(depth);
    const double growth = std::clamp(static_cast<double>(current) / static_cast<double>(std::max<size_t>(before, 1)),
                                     1.0, 3.0);
    // Half the growth so far: a guess too high is memory held to the end of
    // the search (its last layer is cut short by the goal), one too low
    // costs a rebuild or two.
    const size_t expected = before + current + static_cast<size_t>(static_cast<double>(current) * growth * 0.5);
    if (!mSet.HasRoomFor(expected) || mSet.HasRoomFor(expected * 2)) RebuildSet(depth, expected);
  }

  void EraseLayer(size_t layer) {
    const size_t from = mLayers.LayerBegin(layer);
    const size_t to = mLayers.LayerEnd(layer);
    mRebuildSlots.resize(std::min<size_t>(to - from, 4096));
    for (size_t first = from; first < to; first += mRebuildSlots.size()) {
      const size_t count = std::min(mRebuildSlots.size(), to - first);
      for (size_t i = 0; i < count; ++i) mRebuildSlots[i] = mSet.SlotOf(mLayers.At(first + i));
      for (size_t i = 0; i < std::min(kPrefetchAhead, count); ++i) mSet.Prefetch(mRebuildSlots[i]);
      for (size_t i = 0; i < count; ++i) {
        if (i + kPrefetchAhead < count) mSet.Prefetch(mRebuildSlots[i + kPrefetchAhead]);
        mSet.EraseAt(mRebuildSlots[i], mLayers.At(first + i));
      }
    }
  }

  // Empties the set, sizes it for `expected` keys and fills it with every
  // state from layer depth - 1 on: the layer before, the one being
  // expanded and what was found of the next.
  void RebuildSet(size_t depth, size_t expected) {
    NotePeak();
    const size_t from = depth == 0 ? 0 : mLayers.LayerBegin(depth - 1);
    const size_t to = mLayers.Size();
    mSet.Reset(std::max(expected, to - from));
    mRebuildSlots.resize(std::min<size_t>(to - from, 4096));
    for (size_t first = from; first < to; first += mRebuildSlots.size()) {
      const size_t count = std::min(mRebuildSlots.size(), to - first);
      for (size_t i = 0; i < count; ++i) mRebuildSlots[i] = mSet.SlotOf(mLayers.At(first + i));
      for (size_t i = 0; i < count; ++i) {
        if (i + kPrefetchAhead < count) mSet.Prefetch(mRebuildSlots[i + kPrefetchAhead]);
        mSet.InsertAt(mRebuildSlots[i], mLayers.At(first + i));
      }
    }
  }

  // Fills the chain from the start to `key`, a state of layer `layer`.
  void TraceBack(Key key, size_t layer, const BoardSnapshotPtr& start, std::vector<BoardSnapshotPtr>& outSnapshotOfMoves) {
    std::vector<Key> keys = {key};
    std::vector<Key> neighbours;
    for (; layer-- > 0;) {
      neighbours.clear();
      mExpander.Expand(keys.back(), [&](const Child& child) {
        neighbours.push_back(child.key);
        return true;
      });
      std::sort(neighbours.begin(), neighbours.end());
      for (size_t i = mLayers.LayerBegin(layer); i < mLayers.LayerEnd(layer); ++i) {
        if (std::binary_search(neighbours.begin(), neighbours.end(), mLayers.At(i))) {
          keys.push_back(mLayers.At(i));
          break;
        }
      }
    }
    outSnapshotOfMoves.clear();
    outSnapshotOfMoves.push_back(start);
    for (size_t i = keys.size() - 1; i-- > 0;) {
      mExpander.Load(keys[i]);
      outSnapshotOfMoves.push_back(mExpander.Board().CreateSnapshot());
    }
  }

  // The path's states by key, with how far each is from the path's end;
  // snapshots of other blocks are left out.
  void TakePath(SearchBoard& board, const std::vector<BoardSnapshotPtr>& path) {
    mPathStates = &path;
    std::vector<SearchBoard::Anchor> anchors(board.BlockCount());
    for (size_t i = 0; i < path.size(); ++i) {
      if (!path[i] || !board.StateOfSnapshot(*path[i], anchors)) continue;
      mPath.push_back({mCodec.Encode<Key>(anchors), i});
    }
    std::stable_sort(mPath.begin(), mPath.end(), [](const PathState& a, const PathState& b) { return a.key < b.key; });
  }

  // Whether `key`, met `depth` moves from the start, lies on the path; the
  // best way on along it, and the move limit, follow.
  bool MeetsPath(Key key, size_t depth) {
    if (mPath.empty()) return false;
    const auto at = std::lower_bound(mPath.begin(), mPath.end(), key,
                                     [](const PathState& state, Key k) { return state.key < k; });
    if (at == mPath.end() || at->key != key) return false;
    size_t index = at->index;
    for (auto next = at; next != mPath.end() && next->key == key; ++next) index = std::max(index, next->index);
    const size_t total = depth + mPathStates->size() - 1 - index;
    if (total >= mViaPath) return false;
    mViaPath = total;
    mViaKey = key;
    mViaLayer = depth;
    mViaIndex = index;
    mLimit = std::min(mLimit, total);
    return true;
  }

  // The solution through the path state met: traced back to the start,
  // then along the path. Its length.
  size_t AlongPath(const BoardSnapshotPtr& start, ExactSearchResult& result,
                   std::vector<BoardSnapshotPtr>& outSnapshotOfMoves) {
    TraceBack(mViaKey, mViaLayer, start, outSnapshotOfMoves);
    const std::vector<BoardSnapshotPtr>& path = *mPathStates;
    outSnapshotOfMoves.insert(outSnapshotOfMoves.end(), path.begin() + static_cast<std::ptrdiff_t>(mViaIndex) + 1,
                              path.end());
    result.mGoal = BoardData::CreateFromSnapshot(*outSnapshotOfMoves.back());
    result.mGoal->mUseSteps = static_cast<uint16_t>(mViaPath);
    return mViaPath;
  }

  void NotePeak() {
    const size_t layers = mLayers.MemoryBytes() + mMovesNow.size() + mMovesNext.size();
    const size_t bytes = layers + mSet.MemoryBytes() +
                         mChildren.capacity() * sizeof(Key) +
                         (mSlots.capacity() + mRebuildSlots.capacity()) * sizeof(size_t);
    mPeakBytes = std::max({mPeakBytes, bytes, layers + mSet.PeakBytes()});
  }

  Expander mExpander;
  const ExactStateCodec& mCodec;
  const ExactSearchLimits& mLimits;
  ExactLayers<Key> mLayers;
  ExactKeySet<Key> mSet;
  std::vector<Key> mChildren;
  std::vector<uint8_t> mChildMoves;
  // By state of the layer being expanded and of the one being built, in
  // their order: the block that moved to reach it first and along which
  // axis (see MoveOf). Only a parent's own is ever read.
  // Blocks of a few hundred bytes hold no more than they need.
  std::deque<uint8_t> mMovesNow;
  std::deque<uint8_t> mMovesNext;
  bool mTellsMoves = false;
  std::vector<size_t> mSlots;
  std::vector<size_t> mRebuildSlots;
  Key mGoalKey = 0;
  size_t mGoalParent = 0;
  size_t mLimit = 0;
  struct PathState {
    Key key;
    size_t index;
  };
  std::vector<PathState> mPath;
  const std::vector<BoardSnapshotPtr>* mPathStates = nullptr;
  // The shortest way on along the path found so far: its length, and the
  // path state met, how far from the start, and where on the path.
  size_t mViaPath = SIZE_MAX;
  Key mViaKey = 0;
  size_t mViaLayer = 0;
  size_t mViaIndex = 0;
  uint64_t mSlideResults = 0;
  uint64_t mExpanded = 0;
  uint64_t mLookups = 0;
  uint64_t mSkipped = 0;
  size_t mPeakBytes = 0;
};

// The bitboard expander wherever the board fits one word of cells.
template <typename Key>
ExactSearchResult RunWith(SearchBoard& board, const ExactStateCodec& codec, const ExactSearchLimits& limits,
                          const BoardSnapshotPtr& start, std::vector<BoardSnapshotPtr>& outSnapshotOfMoves) {
  if (BitboardExpander<Key>::Fits(board)) {
    return Searcher<Key, BitboardExpander<Key>>(board, codec, limits).Run(start, outSnapshotOfMoves);
  }
  return Searcher<Key, ExactExpander<Key>>(board, codec, limits).Run(start, outSnapshotOfMoves);
}

}  // namespace

ExactSearchResult ExactSearch::Run(const BoardData& board, const ExactSearchLimits& limits,
                                   std::vector<BoardSnapshotPtr>& outSnapshotOfMoves) {
  const BoardSnapshotPtr start = board.CreateSnapshot();
  SearchBoard searchBoard(*start);
  ExactSearchResult unsearchable;
  if (!CanSearch(searchBoard)) return unsearchable;
  const ExactStateCodec codec(searchBoard);
  if (codec.FitsWord()) return RunWith<uint64_t>(searchBoard, codec, limits, start, outSnapshotOfMoves);
  if (codec.FitsWide()) return RunWith<ExactWideKey>(searchBoard, codec, limits, start, outSnapshotOfMoves);
  Engine::Log::Error("SolveBoardExact: the board has too many blocks to search exactly");
  return unsearchable;
}

bool ExactSearch::CanSearch(const SearchBoard& board) {
  if (!board.Usable()) {
    Engine::Log::Error("SolveBoardExact: the board is too large to search");
    return false;
  }
  if (board.RedBlocks().empty()) {
    Engine::Log::Error(AutomaticBoardBuilder::kNoRedBlockText);
    return false;
  }
  return true;
}
