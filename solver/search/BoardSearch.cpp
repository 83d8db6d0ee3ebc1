/*
 * Searches level by level and rebuilds the solution from parent links. Run seeds link 0 and a
 * frontier of one state, then DerivePass turns mCurrent into mNext until a goal turns up, mNext
 * stays empty or the pass limit is reached. A frontier is a set of parallel arrays, so an entry
 * has to be added, moved or dropped in all of them together. Settled outcomes go to
 * BoardHashLibrary, while a search stopped by the limit records nothing.
 */
#include "solver/search/BoardSearch.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "solver/search/BoardHashLibrary.h"

using DataOfBoard::BoardData;
using DataOfBoard::BoardSnapshotPtr;

void BoardSearch::Frontier::Clear() {
  states.clear();
  hashes.clear();
  links.clear();
  steps.clear();
}

// Counts capacity rather than size, because cleared vectors still hold their memory.
size_t BoardSearch::Frontier::Bytes() const {
  return states.capacity() * sizeof(SearchBoard::Anchor) + hashes.capacity() * sizeof(int32_t) +
         links.capacity() * sizeof(uint32_t) + steps.capacity() * sizeof(int32_t);
}

std::unique_ptr<BoardData> BoardSearch::Run(const BoardData& oriBoard, int maxSteps,
                                            std::vector<BoardSnapshotPtr>& outSnapshotOfMoves,
                                            const CheckGoalDelegate& checkGoalFunction,
                                            const BlockMoveFilterDelegate& blockMoveFilter) {
  mStats = {};
  if (!checkGoalFunction) {
    Engine::Log::Error("CalculateBoardMoves: no goal function");
    return nullptr;
  }
  const BoardSnapshotPtr start = oriBoard.CreateSnapshot();
  SearchBoard board(*start);
  if (!board.Usable()) {
    Engine::Log::Error("CalculateBoardMoves: the board is too large to search");
    return nullptr;
  }
  const int32_t startHash = start->Hash();
  const size_t blockCount = board.BlockCount();
  mVisited = VisitedHashSet();
  mVisited.Insert(startHash);
  // Link 0 is the root: Solution stops its walk there, so no child may ever take index 0.
  mLinks.assign(1, Link{});
  mCurrent.Clear();
  mNext.Clear();
  mCurrent.states.assign(board.StartState().begin(), board.StartState().end());
  mCurrent.hashes.push_back(startHash);
  mCurrent.links.push_back(0);
  mCurrent.steps.push_back(0);
  if (maxSteps <= 0) return nullptr;

  ChildExpander expander(board, checkGoalFunction, blockMoveFilter);
  for (int pass = 1;; ++pass) {
    uint32_t goalLink = 0;
    int32_t goalSteps = 0;
    const bool found = DerivePass(expander, goalLink, goalSteps);
    ++mStats.mPasses;
    NoteMemory();
    if (found) {
      auto solved = Solution(board, start, goalLink, goalSteps, outSnapshotOfMoves);
      BoardHashLibrary::Add(startHash, static_cast<int16_t>(goalSteps));
      return solved;
    }
    // Steps never exceed the pass number, so nothing was cut off by the limit in an earlier pass.
    // With maxSteps 5, running dry in pass 4 is recorded as NoAnswer, but in pass 5 it is not.
    if (mNext.Size() == 0) {
      // Ran dry before the limit: no solution exists within the pruning.
      if (pass < maxSteps) BoardHashLibrary::Add(startHash, BoardHashLibrary::NoAnswer);
      return nullptr;
    }
    // Swapping hands the buffers over without copying, and the old frontier's memory is reused for
    // the next level.
    std::swap(mCurrent, mNext);
    mNext.Clear();
    mStats.mLargestFrontier = std::max(mStats.mLargestFrontier, mCurrent.Size());
    // A state known to be unsolvable in the frontier makes the start unsolvable.
    if (BoardHashLibrary::FindNoAnswer(mCurrent.hashes) >= 0) {
      BoardHashLibrary::Add(startHash, BoardHashLibrary::NoAnswer);
      return nullptr;
    }
    // Comes after the library lookup, so states already at the limit can still settle the start.
    DropStatesAtLimit(maxSteps, blockCount);
    if (pass >= maxSteps) return nullptr;
  }
}

bool BoardSearch::DerivePass(ChildExpander& expander, uint32_t& goalLink, int32_t& goalSteps) {
  const size_t blockCount = expander.Board().BlockCount();
  for (size_t i = 0; i < mCurrent.Size(); ++i) {
    mResults.clear();
    // Entry i owns the anchors from i * blockCount on: with 12 blocks, entry 3 is anchors 36 to
    // 47. On a goal, the last result is taken as the goal's slide.
    const bool goal = expander.Expand({mCurrent.states.data() + i * blockCount, blockCount}, mResults);
    ++mStats.mExpanded;
    mStats.mSlideResults += mResults.size();
    if (goal) {
      goalLink = AddLink(i, mResults.back());
      goalSteps = StepsOf(i, mResults.back());
      mStats.mVisited = mVisited.Size();
      return true;
    }
    for (const auto& result : mResults) mVisited.Prefetch(result.hash);
    // States not worth expanding are marked as they are met; the kept ones
    // are checked against the set only after all of this parent's results.
    for (const auto& result : mResults) {
      if (!result.keep) mVisited.Insert(result.hash);
    }
    for (const auto& result : mResults) {
      // A hash this parent also reached as not worth keeping is already in the set here and is
      // skipped, as is one met under an earlier parent.
      if (result.keep && mVisited.Insert(result.hash)) Keep(i, result, blockCount);
    }
  }
  mStats.mVisited = mVisited.Size();
  return false;
}

// Turns the parent's frontier position into its link index, which stays valid after the frontiers
// are swapped and while mLinks grows.
uint32_t BoardSearch::AddLink(size_t parent, const ChildExpander::SlideResult& child) {
  mLinks.push_back({mCurrent.links[parent], child.block, child.dir, child.distance});
  return static_cast<uint32_t>(mLinks.size() - 1);
}

int32_t BoardSearch::StepsOf(size_t parent, const ChildExpander::SlideResult& child) const {
  // Continuing the parent's own slide (same block, same way) is no new move.
  const Link& reached = mLinks[mCurrent.links[parent]];
  const bool sameMove = reached.block == child.block && reached.dir == child.dir;
  // If block 2 slid up to reach a parent at 3 steps, sliding it up again stays at 3, while another
  // block or direction gives 4.
  return mCurrent.steps[parent] + (sameMove ? 0 : 1);
}

void BoardSearch::Keep(size_t parent, const ChildExpander::SlideResult& child, size_t blockCount) {
  const auto from = mCurrent.states.begin() + static_cast<std::ptrdiff_t>(parent * blockCount);
  mNext.states.insert(mNext.states.end(), from, from + static_cast<std::ptrdiff_t>(blockCount));
  // The copied parent state is now the last blockCount anchors, and only the moved block's anchor
  // differs in the child.
  mNext.states[mNext.states.size() - blockCount + child.block] = child.anchor;
  mNext.hashes.push_back(child.hash);
  mNext.steps.push_back(StepsOf(parent, child));
  mNext.links.push_back(AddLink(parent, child));
}

// Compacts in place and keeps the order, which the repeatable choice of goal depends on. Since
// kept never passes i, no unread entry is overwritten: steps 2, 5, 4 with maxSteps 5 become 2, 4.
void BoardSearch::DropStatesAtLimit(int maxSteps, size_t blockCount) {
  size_t kept = 0;
  for (size_t i = 0; i < mCurrent.Size(); ++i) {
    if (mCurrent.steps[i] >= maxSteps) continue;
    if (kept != i) {
      std::copy_n(mCurrent.states.begin() + static_cast<std::ptrdiff_t>(i * blockCount), blockCount,
                  mCurrent.states.begin() + static_cast<std::ptrdiff_t>(kept * blockCount));
      mCurrent.hashes[kept] = mCurrent.hashes[i];
      mCurrent.links[kept] = mCurrent.links[i];
      mCurrent.steps[kept] = mCurrent.steps[i];
    }
    ++kept;
  }
  mCurrent.states.resize(kept * blockCount);
  mCurrent.hashes.resize(kept);
  mCurrent.links.resize(kept);
  mCurrent.steps.resize(kept);
}

std::unique_ptr<BoardData> BoardSearch::Solution(SearchBoard& board, const BoardSnapshotPtr& start, uint32_t goalLink,
                                                 int32_t goalSteps, std::vector<BoardSnapshotPtr>& outSnapshotOfMoves) {
  std::vector<uint32_t> path;
  // Collects links from the goal back to the root, so the replay below runs the path in reverse.
  for (uint32_t link = goalLink; link != 0; link = mLinks[link].parent) path.push_back(link);
  outSnapshotOfMoves.clear();
  outSnapshotOfMoves.push_back(start);
  // Slides are relative to the position before them, so the replay has to begin at the start
  // state.
  board.Load(board.StartState());
  for (auto it = path.rbegin(); it != path.rend(); ++it) {
    const Link& link = mLinks[*it];
    for (int i = 0; i < link.distance; ++i) board.TrySlide(link.block, link.dir);
    outSnapshotOfMoves.push_back(board.CreateSnapshot());
  }
  auto solved = BoardData::CreateFromSnapshot(*outSnapshotOfMoves.back());
  // Uses the counted moves, not the number of snapshots: a continued slide adds a snapshot but no
  // move.
  solved->mUseSteps = static_cast<uint16_t>(goalSteps);
  return solved;
}

void BoardSearch::NoteMemory() {
  const size_t bytes = mVisited.MemoryBytes() + mLinks.capacity() * sizeof(Link) + mCurrent.Bytes() + mNext.Bytes() +
                       mResults.capacity() * sizeof(ChildExpander::SlideResult);
  mStats.mPeakBytes = std::max(mStats.mPeakBytes, bytes);
}
