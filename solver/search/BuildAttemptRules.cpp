/*
 * Decides what happens to the block just added from the length its board turned out to need. The
 * public methods each take one kind of finding and return an Outcome, sharing the retry count, the
 * run of free take-backs and the best length. Solved also stores what BoardBeforeFailed needs, so
 * that call must follow it.
 */
#include "solver/search/BuildAttemptRules.h"

using Outcome = BuildAttemptRules::Outcome;
using EAction = BuildAttemptRules::EAction;

Outcome BuildAttemptRules::TakeBackOr(const char* detailLine) {
  mFreeTakeBacks = 0;
  if (mRetries > 0) {
    --mRetries;
    return {EAction::TakeBack};
  }
  return {EAction::GiveUp, 0, detailLine};
}

Outcome BuildAttemptRules::Kept() {
  mFreeTakeBacks = 0;
  mRetries = kRetries;
  return {EAction::Keep};
}

Outcome BuildAttemptRules::NoBlockAdded() { return TakeBackOr(kNoSolutionLine); }

Outcome BuildAttemptRules::Unusable() { return TakeBackOr(nullptr); }

Outcome BuildAttemptRules::KnownLength(int length) {
  // Also covers the library's -1 for no solution.
  if (length < 1) return Unusable();
  if (length == mTarget) return {EAction::Succeed, length};
  if (mBest && length == *mBest) return Unusable();
  if (length < mTarget) return Kept();
  if (length - mTarget <= mTolerance) return {EAction::Succeed, length};
  return TakeBackOr(kTooManyMovesLine);
}

Outcome BuildAttemptRules::CheapTestRejected() {
  // The first 199 rejections in a row are free; the 200th costs a retry and restarts the count.
  if (++mFreeTakeBacks < kFreeTakeBacks) return {EAction::TakeBack};
  return TakeBackOr(kNoSolutionLine);
}

Outcome BuildAttemptRules::NoSolution() { return TakeBackOr(kNoSolutionLine); }

Outcome BuildAttemptRules::Solved(int length) {
  mFreeTakeBacks = 0;
  if (length == mTarget) return {EAction::Succeed, length};
  // The first solvable board of an attempt is its own reference, so it is
  // taken back once and only remembered.
  const int reference = mBest.value_or(length);
  if (length == reference) {
    if (mRetries < 1) return {EAction::GiveUp};
    mBest = reference;
    --mRetries;
    return {EAction::TakeBack};
  }
  // Saved before the refill, because BoardBeforeFailed decides by the retries left before the
  // overshoot.
  const int retriesBefore = mRetries;
  mBest = length;
  mRetries = kRetries;
  if (length < mTarget) return {EAction::Keep};
  mOvershoot = length;
  mOvershootReference = reference;
  mOvershootRetries = retriesBefore;
  // With target 20 and tolerance 4, going from 17 to 27 accepts the board before, while going from
  // 12 to 27 does not.
  if (mTarget - reference <= mTolerance) return {EAction::SucceedWithBoardBefore, reference};
  return BoardBeforeFailed();
}

Outcome BuildAttemptRules::BoardBeforeFailed() {
  if (mOvershoot - mTarget <= mTolerance) return {EAction::Succeed, mOvershoot};
  if (mOvershootRetries > 0) {
    // The block goes away, so later lengths are compared with the board that remains.
    mBest = mOvershootReference;
    --mRetries;
    return {EAction::TakeBack};
  }
  return {EAction::GiveUp, 0, kTooManyMovesLine};
}
