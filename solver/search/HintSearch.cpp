/*
 * Finds the shortest way on from a position by calling ExactSearch::Run with rising move limits,
 * one call per Step. All slices share one state budget: each gets what the earlier ones left, and
 * its visited count is added whatever the outcome. Once the status leaves Running it is final, and
 * further Step calls return it without searching. PathOf turns a stored solution into the
 * snapshots the second constructor takes; holding them switches the limits from doubling to
 * NextLimit.
 */
#include "solver/search/HintSearch.h"

#include <algorithm>
#include <vector>

#include "solver/search/ExactSearch.h"

using DataOfBoard::BoardData;

// The cap is at least 1 even for a zero or negative bound.
HintSearch::HintSearch(const BoardData& from, int distanceBound, Budget budget)
    : mFrom(BoardData::CreateFromSnapshot(*from.CreateSnapshot())),
      mBudget(budget),
      mCap(std::clamp(distanceBound, 1, std::max(1, budget.mMaxMoves))),
      mLimit(std::min(kFirstLimit, mCap)) {}

HintSearch::HintSearch(const BoardData& from, int distanceBound, Budget budget,
                       std::vector<DataOfBoard::BoardSnapshotPtr> shortestPath)
    : HintSearch(from, distanceBound, budget) {
  mPath = std::move(shortestPath);
}

std::vector<DataOfBoard::BoardSnapshotPtr> HintSearch::PathOf(const DataOfBoard::BoardSnapshot& start,
                                                              const DataOfBoard::BoardMoves& solution) {
  auto board = BoardData::CreateFromSnapshot(start);
  std::vector<DataOfBoard::BoardSnapshotPtr> path = {board->CreateSnapshot()};
  for (const auto& move : solution.mBlockMoveDataList) {
    // Steps are replayed singly but give one snapshot per move, so the path has one state more
    // than the solution has moves, as NextLimit assumes.
    for (int step = 0; step < move.mStep; ++step) {
      if (!board->TryBlockMove(move.mBlockID, move.mMoveDir)) return {};
    }
    path.push_back(board->CreateSnapshot());
  }
  return path;
}

HintSearch::EStatus HintSearch::Step() {
  if (mStatus != EStatus::Running) return mStatus;
  ++mSlices;
  ExactSearchLimits limits;
  limits.maxMoves = mLimit;
  // The guard keeps the unsigned difference from wrapping.
  limits.maxStates = mBudget.mMaxStates > mStates ? mBudget.mMaxStates - mStates : 0;
  limits.skipBeyondReach = true;
  if (!mPath.empty()) limits.shortestPath = &mPath;
  std::vector<DataOfBoard::BoardSnapshotPtr> chain;
  const ExactSearchResult result = ExactSearch::Run(*mFrom, limits, chain);
  mStates += result.mStats.mVisited;
  switch (result.mOutcome) {
    case EExactOutcome::Solved:
      mSolution = std::make_shared<const DataOfBoard::BoardMoves>(DataOfBoard::BoardMoves::CreateFromSnapshotList(chain));
      mStatus = EStatus::Solved;
      break;
    case EExactOutcome::NoSolution: mStatus = EStatus::NoSolution; break;
    case EExactOutcome::MoveLimit:
      if (mLimit >= mCap || mStates >= mBudget.mMaxStates) {
        mStatus = EStatus::OverBudget;
      } else if (mPath.empty()) {
        // With a cap of 50 the limits run 8, 16, 32, 50.
        mLimit = std::min(mCap, mLimit * 2);
      } else {
        mLimit = NextLimit();
      }
      break;
    case EExactOutcome::StateLimit:
    case EExactOutcome::Unsearchable: mStatus = EStatus::OverBudget; break;
  }
  return mStatus;
}

int HintSearch::NextLimit() const {
  // With 21 states and a cap of 60 the limits run 8, 22, 60.
  const int stored = static_cast<int>(mPath.size()) - 1;
  if (mLimit < stored + kPastStored) return std::min(mCap, stored + kPastStored);
  return mCap;
}

HintSearch::EStatus HintSearch::Run(std::stop_token stop) {
  while (mStatus == EStatus::Running && !stop.stop_requested()) Step();
  return mStatus;
}
