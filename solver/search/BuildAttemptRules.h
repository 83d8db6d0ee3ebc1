#pragma once

#include <optional>

// The bookkeeping of one attempt of the random board builder, apart from the
// boards: after each added block it says whether to keep the block, take it
// back, give the attempt up or stop with a result, and tracks the retries
// left and the best solution length met so far.
//
// The attempt climbs towards the target T: a block that makes the board need
// more moves than before but fewer than T is kept; a block that changes
// nothing or makes the board unsolvable is taken back, which costs one of the
// retries (five, refilled whenever a block is kept). A board that overshoots
// is accepted when it lies within T / 5 above T, or, when the board before it
// lay within T / 5 below T, that board is accepted instead.
class BuildAttemptRules {
 public:
  static constexpr int kRetries = 5;
  // Additions the cheap tests may reject in a row before one counts as a
  // retry: without a bound, a board whose only free places take blocks that
  // constrain nothing would be tried for ever.
  static constexpr int kFreeTakeBacks = 200;

  enum class EAction {
    Keep,
    TakeBack,
    GiveUp,
    // Stop with the current board and `length`.
    Succeed,
    // Stop with the board as it was before the block just added; `length` is
    // the best length met before it. The caller measures that board again
    // and, if it does not hold up, asks BoardBeforeFailed.
    SucceedWithBoardBefore,
  };
  struct Outcome {
    EAction action = EAction::Keep;
    int length = 0;
    // The detail log line of a give-up, or null.
    const char* detailLine = nullptr;
  };

  static constexpr const char* kNoSolutionLine = "    方案失败：无解";
  static constexpr const char* kTooManyMovesLine = "    方案失败：步数超了";

  explicit BuildAttemptRules(int target) : mTarget(target), mTolerance(target / 5) {}

  int Target() const { return mTarget; }
  int Tolerance() const { return mTolerance; }
  int SearchLimit() const { return mTarget + mTolerance; }
  int Retries() const { return mRetries; }
  std::optional<int> Best() const { return mBest; }

  // No block could be placed.
  Outcome NoBlockAdded();
  // The hash library knows the new board: `length` is its solution length, or
  // -1 for no solution.
  Outcome KnownLength(int length);
  // The new board is a dead end or constrains no block already on the board.
  Outcome CheapTestRejected();
  // The search found no solution within SearchLimit().
  Outcome NoSolution();
  // The search found a solution of `length` moves.
  Outcome Solved(int length);
  // After SucceedWithBoardBefore: the board before the block did not measure
  // up on its own. Goes on with the other choices of the overshoot.
  Outcome BoardBeforeFailed();
  // A length from the library that a fresh search could not confirm.
  Outcome Unusable();

 private:
  Outcome TakeBackOr(const char* detailLine);
  Outcome Kept();

  int mTarget;
  int mTolerance;
  int mRetries = kRetries;
  int mFreeTakeBacks = 0;
  std::optional<int> mBest;
  // What an overshoot left for BoardBeforeFailed.
  int mOvershoot = 0;
  int mOvershootReference = 0;
  int mOvershootRetries = 0;
};
