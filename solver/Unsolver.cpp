#include "solver/Unsolver.h"

#include <algorithm>

using DataOfBoard::BoardSnapshot;
using DataOfBoard::BoardSnapshotPtr;
using EMoveDir = GlobalDefine::EMoveDir;
using EOutcome = UnsolveResult::EOutcome;

namespace {

constexpr EMoveDir kDirs[] = {EMoveDir::Left, EMoveDir::Right, EMoveDir::Up, EMoveDir::Down};

bool Moves(const SearchBoard::Block& block, EMoveDir dir) {
  return dir == EMoveDir::Left || dir == EMoveDir::Right ? block.movesHorizontally : block.movesVertically;
}

}  // namespace

UnsolveResult Unsolver::Run(const DataOfBoard::BoardData& board, size_t maxStates, bool withChain) {
  return Run(*board.CreateSnapshot(), maxStates, withChain);
}

bool Unsolver::IsGoal(const SearchBoard& board) const {
  // The board model's red block is the first red one in block order.
  const std::span<const uint8_t> reds = board.RedBlocks();
  uint8_t red = reds[0];
  for (const uint8_t other : reds) {
    if (board.Anchors()[other] < board.Anchors()[red]) red = other;
  }
  return board.ExitCell() >= 0 && board.CellValue(board.ExitCell()) == red + 1;
}

size_t Unsolver::Bytes() const {
  return mIndex.MemoryBytes() + mKeys.capacity() * sizeof(uint64_t) + mFirstLink.capacity() * sizeof(uint32_t) +
         mLinks.capacity() * sizeof(uint32_t) + mGoals.capacity() * sizeof(uint32_t) +
         mDistance.capacity() * sizeof(uint16_t) + mQueue.capacity() * sizeof(uint32_t);
}

UnsolveResult Unsolver::Run(const BoardSnapshot& start, size_t maxStates, bool withChain) {
  UnsolveResult result;
  SearchBoard board(start);
  if (board.RedBlocks().empty()) {
    result.mOutcome = EOutcome::NoRedBlock;
    return result;
  }
  const std::optional<StateKeyPacker> packer = StateKeyPacker::For(board);
  if (!packer) {
    result.mOutcome = EOutcome::TooLarge;
    return result;
  }
  const size_t blockCount = board.BlockCount();
  mAnchors.resize(blockCount);
  mIndex.Clear();
  mKeys.clear();
  mFirstLink.clear();
  mLinks.clear();
  mGoals.clear();

  // The whole set, breadth-first from the given board; each state's links
  // are the numbers of its children.
  const uint64_t startKey = packer->Pack(board.StartState());
  mIndex.Insert(startKey);
  mKeys.push_back(startKey);
  for (size_t state = 0; state < mKeys.size(); ++state) {
    const uint64_t key = mKeys[state];
    packer->Unpack(key, mAnchors);
    board.Load(mAnchors);
    if (IsGoal(board)) mGoals.push_back(static_cast<uint32_t>(state));
    mChildren.clear();
    for (size_t b = 0; b < blockCount; ++b) {
      const SearchBoard::Block& block = board.BlockAt(b);
      for (const EMoveDir dir : kDirs) {
        if (!Moves(block, dir)) continue;
        const SearchBoard::Anchor origin = board.Anchors()[b];
        const uint64_t step = packer->Step(b, dir);
        uint64_t child = key;
        while (board.TrySlide(b, dir)) {
          child += step;
          mChildren.push_back(child);
        }
        if (child != key) board.Replace(b, origin);
      }
    }
    result.mSlideResults += mChildren.size();
    // Every child's slot starts loading before the first is looked at.
    for (const uint64_t child : mChildren) mIndex.Prefetch(child);
    mFirstLink.push_back(static_cast<uint32_t>(mLinks.size()));
    for (const uint64_t child : mChildren) {
      const StateIndexMap::Found found = mIndex.Insert(child);
      if (found.added) mKeys.push_back(child);
      mLinks.push_back(found.index);
    }
    if (mKeys.size() > maxStates) {
      result.mOutcome = EOutcome::CapReached;
      result.mStates = mKeys.size();
      result.mPeakBytes = Bytes();
      return result;
    }
  }
  mFirstLink.push_back(static_cast<uint32_t>(mLinks.size()));
  const size_t count = mKeys.size();
  result.mStates = count;
  result.mGoals = mGoals.size();
  if (mGoals.empty()) {
    result.mOutcome = EOutcome::NoGoal;
    result.mPeakBytes = Bytes();
    return result;
  }

  // Distances to the nearest goal, from all goals at once.
  mDistance.assign(count, kFar);
  mQueue.assign(mGoals.begin(), mGoals.end());
  for (const uint32_t goal : mGoals) mDistance[goal] = 0;
  for (size_t at = 0; at < mQueue.size(); ++at) {
    const uint32_t state = mQueue[at];
    const uint16_t next = static_cast<uint16_t>(mDistance[state] + 1);
    for (uint32_t link = mFirstLink[state]; link < mFirstLink[state + 1]; ++link) {
      const uint32_t child = mLinks[link];
      if (mDistance[child] != kFar) continue;
      mDistance[child] = next;
      mQueue.push_back(child);
    }
  }
  // The queue ends in the farthest layer.
  const uint16_t farthest = mDistance[mQueue.back()];
  uint64_t hardestKey = mKeys[mQueue.back()];
  size_t hardestCount = 0;
  for (auto it = mQueue.rbegin(); it != mQueue.rend() && mDistance[*it] == farthest; ++it) {
    hardestKey = std::min(hardestKey, mKeys[*it]);
    ++hardestCount;
  }
  result.mOutcome = EOutcome::Hardest;
  result.mMoves = farthest;
  result.mHardestCount = hardestCount;
  result.mHardestKey = hardestKey;
  result.mPeakBytes = Bytes();
  packer->Unpack(hardestKey, mAnchors);
  board.Load(mAnchors);
  result.mHardest = board.CreateSnapshot();
  if (withChain) Chain(board, *packer, hardestKey, farthest, result.mChain);
  return result;
}

void Unsolver::Chain(SearchBoard& board, const StateKeyPacker& packer, uint64_t hardestKey, int moves,
                     std::vector<BoardSnapshotPtr>& outChain) {
  outChain.clear();
  uint64_t key = hardestKey;
  packer.Unpack(key, mAnchors);
  board.Load(mAnchors);
  outChain.push_back(board.CreateSnapshot());
  for (int left = moves; left > 0; --left) {
    board.BlockOrder(mOrder);
    bool stepped = false;
    for (const uint8_t b : mOrder) {
      const SearchBoard::Block& block = board.BlockAt(b);
      for (const EMoveDir dir : kDirs) {
        if (!Moves(block, dir)) continue;
        const SearchBoard::Anchor origin = board.Anchors()[b];
        uint64_t child = key;
        while (board.TrySlide(b, dir)) {
          child += packer.Step(b, dir);
          const uint32_t index = mIndex.Find(child);
          if (index != StateIndexMap::kNone && mDistance[index] == left - 1) {
            stepped = true;
            break;
          }
        }
        if (stepped) {
          key = child;
          break;
        }
        if (child != key) board.Replace(b, origin);
      }
      if (stepped) break;
    }
    // A state at distance d always has a child at d - 1; the board now holds it.
    outChain.push_back(board.CreateSnapshot());
  }
}
