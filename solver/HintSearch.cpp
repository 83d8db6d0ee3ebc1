/*
 * Solves a board by iterative deepening: each slice is one exact search from a private copy of the
 * board, and the move limit doubles until the search settles or the cap is met. States visited by
 * all slices draw on one budget, and a status other than Running is final.
 */
#include "solver/HintSearch.h"

#include <algorithm>
#include <vector>

#include "solver/ExactSearch.h"

using DataOfBoard::BoardData;

HintSearch::HintSearch(const BoardData& from, int distanceBound, Budget budget)
    : mFrom(BoardData::CreateFromSnapshot(*from.CreateSnapshot())),
      mBudget(budget),
      mCap(std::clamp(distanceBound, 1, std::max(1, budget.mMaxMoves))),
      mLimit(std::min(kFirstLimit, mCap)) {}

HintSearch::EStatus HintSearch::Step() {
  if (mStatus != EStatus::Running) return mStatus;
  ++mSlices;
  ExactSearchLimits limits;
  limits.maxMoves = mLimit;
  // Both counts may be unsigned, so an overspent budget becomes 0 here instead of wrapping round.
  limits.maxStates = mBudget.mMaxStates > mStates ? mBudget.mMaxStates - mStates : 0;
  limits.skipBeyondReach = true;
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
      } else {
        // A limit of 8 under a cap of 20 goes on to 16, then 20.
        mLimit = std::min(mCap, mLimit * 2);
      }
      break;
    case EExactOutcome::StateLimit:
    case EExactOutcome::Unsearchable: mStatus = EStatus::OverBudget; break;
  }
  return mStatus;
}

// A stop is noticed only between slices; the status then stays Running, and a later call resumes.
HintSearch::EStatus HintSearch::Run(std::stop_token stop) {
  while (mStatus == EStatus::Running && !stop.stop_requested()) Step();
  return mStatus;
}
