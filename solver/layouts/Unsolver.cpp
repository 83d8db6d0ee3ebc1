#include "solver/layouts/Unsolver.h"

#include <algorithm>
#include <numeric>

#include "solver/core/BitboardExpander.h"
#include "solver/core/ExactStateCodec.h"
#include "solver/layouts/LineExpander.h"

using DataOfBoard::BoardSnapshot;
using DataOfBoard::BoardSnapshotPtr;
using EOutcome = UnsolveResult::EOutcome;

namespace {

// A LineExpander for boards beyond its reach: every child is derived, and
// those on lines done are dropped.
template <typename Expander>
class ChildLines {
 public:
  ChildLines(Expander& expander, const std::vector<uint64_t>& marks) : mExpander(expander), mMarks(marks) {}

  template <typename Emit>
  uint32_t Expand(uint64_t key, uint64_t done, Emit&& emit) {
    uint32_t slides = 0;
    mExpander.Expand(key, [&](const typename Expander::Child& child) {
      ++slides;
      const bool vertical = child.dir == GlobalDefine::EMoveDir::Up || child.dir == GlobalDefine::EMoveDir::Down;
      const uint64_t mark = mMarks[size_t{child.block} * 2 + vertical];
      if ((done & mark) == 0) emit(child.key, mark);
      return true;
    });
    return slides;
  }
  bool IsGoal() const { return mExpander.IsGoal(); }

 private:
  Expander& mExpander;
  const std::vector<uint64_t>& mMarks;
};

}  // namespace

UnsolveResult Unsolver::Run(const DataOfBoard::BoardData& board, size_t maxStates, bool withChain) {
  return Run(*board.CreateSnapshot(), maxStates, withChain);
}

void Unsolver::NotePeak() {
  const size_t bytes = mRecent.MemoryBytes() + mQueue.capacity() * sizeof(Key) +
                       mLayerEnds.capacity() * sizeof(size_t) + mGoals.capacity() * sizeof(Key);
  mPeakBytes = std::max(mPeakBytes, bytes);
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
  MarkLines(board, codec);
  if (BitboardExpander<Key>::Fits(board)) {
    BitboardExpander<Key> expander(board, codec);
    LineExpander lines(board, codec, mLineMarks);
    return RunWith(expander, lines, maxStates, withChain);
  }
  ExactExpander<Key> expander(board, codec);
  ChildLines<ExactExpander<Key>> lines(expander, mLineMarks);
  return RunWith(expander, lines, maxStates, withChain);
}

void Unsolver::MarkLines(const SearchBoard& board, const ExactStateCodec& codec) {
  // The places a block can take along one axis, all else unchanged, are
  // one line: any of them is one slide from any other. Once one state of a
  // line is expanded along it, every state of the line is known, so the
  // others need not slide that block that way again. A state's marks say
  // which of its lines are done; each line the key leaves room for has a
  // mark (one for every block and axis on the boards of the game).
  mLineMarks.assign(board.BlockCount() * 2, 0);
  int nextMark = codec.Bits();
  mMostChildren = 0;
  for (size_t b = 0; b < board.BlockCount(); ++b) {
    for (const int axis : {0, 1}) {
      const int places = axis == 0 ? codec.ColPlaces(b) : codec.RowPlaces(b);
      if (places < 2) continue;
      mMostChildren += static_cast<size_t>(places - 1);
      if (nextMark < codec.Bits() + RecentStateSet::MarkBits(codec.Bits())) {
        mLineMarks[b * 2 + axis] = uint64_t{1} << nextMark++;
      }
    }
  }
}

template <typename Lines>
bool Unsolver::Sweep(Lines& lines, int keyBits, size_t expected, size_t maxStates, bool findGoals) {
  mRecent.Reset(keyBits, std::max(expected, mQueue.size()));
  mLargestWindow = 0;
  for (const Key key : mQueue) mRecent.Insert(key, 0);
  mLayerEnds.assign(1, mQueue.size());
  // A probe waits for memory: a state's children are looked up only after
  // the next few states are expanded, their slots loading meanwhile.
  const size_t most = mMostChildren;
  mPending.resize(kAhead * most);
  const auto expand = [&](size_t state) {
    Batch& batch = mBatches[state % kAhead];
    Pending* const pending = mPending.data() + (state % kAhead) * most;
    const Key parent = mQueue[state];
    // The marks of a state a few further on start loading too.
    if (state + kAhead < mQueue.size()) mRecent.Prefetch(mRecent.SlotOf(mQueue[state + kAhead]));
    batch.count = 0;
    batch.generation = mRecent.Generation();
    batch.slides = lines.Expand(parent, mRecent.MarksOf(parent), [&](Key child, uint64_t mark) {
      Pending& next = pending[batch.count++];
      next.key = child;
      next.slot = mRecent.SlotOf(child);
      next.mark = mark;
      mRecent.Prefetch(next.slot);
    });
    if (findGoals && lines.IsGoal()) mGoals.push_back(parent);
  };
  size_t erased = 0;
  size_t layerBegin = 0;
  size_t expanded = 0;
  for (size_t state = 0;; ++state) {
    for (; expanded < mQueue.size() && expanded < state + kAhead; ++expanded) expand(expanded);
    if (state == expanded) break;
    if (state == mLayerEnds.back()) {
      mLargestWindow = std::max(mLargestWindow, mRecent.Size());
      // Starting the next layer: its children lie in it or next to it, so
      // the layer before the one just done is never met again.
      for (; erased < layerBegin; ++erased) {
        if (erased + kAhead < layerBegin) mRecent.Prefetch(mRecent.SlotOf(mQueue[erased + kAhead]));
        mRecent.Erase(mQueue[erased]);
      }
      layerBegin = state;
      mLayerEnds.push_back(mQueue.size());
    }
    const Batch& batch = mBatches[state % kAhead];
    const Pending* const pending = mPending.data() + (state % kAhead) * most;
    mSlides += batch.slides;
    for (size_t i = 0; i < batch.count; ++i) {
      const Pending& child = pending[i];
      const bool added = mRecent.Generation() == batch.generation ? mRecent.InsertAt(child.slot, child.key, child.mark)
                                                                  : mRecent.Insert(child.key, child.mark);
      if (added) mQueue.push_back(child.key);
    }
    if (mQueue.size() > maxStates) {
      NotePeak();
      return false;
    }
  }
  NotePeak();
  return true;
}

template <typename Expander, typename Lines>
UnsolveResult Unsolver::RunWith(Expander& expander, Lines& lines, size_t maxStates, bool withChain) {
  UnsolveResult result;
  SearchBoard& board = expander.Board();
  const ExactStateCodec& codec = expander.Codec();
  mSlides = 0;
  mPeakBytes = 0;
  mGoals.clear();

  // The whole set, breadth-first from the given board.
  mQueue.assign(1, codec.Encode<Key>(board.StartState()));
  const bool whole = Sweep(lines, codec.Bits(), 0, maxStates, true);
  result.mStates = mQueue.size();
  result.mSlideResults = mSlides;
  result.mPeakBytes = mPeakBytes;
  if (!whole) {
    result.mOutcome = EOutcome::CapReached;
    return result;
  }
  result.mGoals = mGoals.size();
  if (mGoals.empty()) {
    result.mOutcome = EOutcome::NoGoal;
    return result;
  }

  // Distances to the nearest goal, from all goals at once.
  mQueue.assign(mGoals.begin(), mGoals.end());
  // The other way round the layers are much alike: a set as large as the
  // first pass's largest needs little or no growth.
  Sweep(lines, codec.Bits(), mLargestWindow, SIZE_MAX, false);
  const Key hardest = FirstOfFarthest(expander);
  result.mOutcome = EOutcome::Hardest;
  result.mMoves = static_cast<int>(mLayerEnds.size() - 1);
  result.mHardestCount = mLayerEnds.back() - LayerBegin(mLayerEnds.size() - 1);
  result.mPeakBytes = mPeakBytes;
  expander.Load(hardest);
  result.mHardest = board.CreateSnapshot();
  if (withChain) Chain(expander, hardest, result.mChain);
  return result;
}

template <typename Expander>
Unsolver::Key Unsolver::FirstOfFarthest(Expander& expander) {
  const SearchBoard& board = expander.Board();
  std::vector<size_t> byID(board.BlockCount());
  std::iota(byID.begin(), byID.end(), size_t{0});
  std::sort(byID.begin(), byID.end(), [&](size_t a, size_t b) { return board.BlockAt(a).id < board.BlockAt(b).id; });
  std::vector<SearchBoard::Anchor> anchors(board.BlockCount());
  std::vector<SearchBoard::Anchor> best;
  std::vector<SearchBoard::Anchor> candidate(board.BlockCount());
  Key bestKey = 0;
  const size_t farthest = mLayerEnds.size() - 1;
  for (size_t state = LayerBegin(farthest); state < mLayerEnds[farthest]; ++state) {
    expander.Codec().Decode(mQueue[state], std::span<SearchBoard::Anchor>(anchors));
    for (size_t i = 0; i < byID.size(); ++i) candidate[i] = anchors[byID[i]];
    if (best.empty() || candidate < best) {
      best = candidate;
      bestKey = mQueue[state];
    }
  }
  return bestKey;
}

template <typename Expander>
void Unsolver::Chain(Expander& expander, Key hardest, std::vector<BoardSnapshotPtr>& outChain) {
  outChain.clear();
  expander.Load(hardest);
  outChain.push_back(expander.Board().CreateSnapshot());
  Key key = hardest;
  std::vector<Key> sorted;
  std::vector<Key> nearer;
  for (size_t layer = mLayerEnds.size() - 1; layer > 0; --layer) {
    mChildren.clear();
    expander.Expand(key, [&](const typename Expander::Child& child) {
      mChildren.push_back(child.key);
      return true;
    });
    // Which children lie in the next layer: one pass over it, since no
    // table of the layers is kept. A state d moves away always has one.
    sorted.assign(mChildren.begin(), mChildren.end());
    std::sort(sorted.begin(), sorted.end());
    nearer.clear();
    for (size_t state = LayerBegin(layer - 1); state < mLayerEnds[layer - 1]; ++state) {
      if (std::binary_search(sorted.begin(), sorted.end(), mQueue[state])) nearer.push_back(mQueue[state]);
    }
    // The first in the solver's order.
    for (const Key child : mChildren) {
      if (std::find(nearer.begin(), nearer.end(), child) == nearer.end()) continue;
      key = child;
      break;
    }
    expander.Load(key);
    outChain.push_back(expander.Board().CreateSnapshot());
  }
}
