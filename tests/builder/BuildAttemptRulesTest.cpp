/*
 * Checks the decisions of a build attempt without any board or search. Each result, a solved
 * length, a length from the library, no solution or a cheap rejection, is fed to the rules, which
 * answer with an action: keep the block, take it back, succeed or give up. The answers depend on
 * what came before, through the best length and the retries left, so the order of calls matters.
 */
#include <gtest/gtest.h>

#include "solver/search/BuildAttemptRules.h"

using EAction = BuildAttemptRules::EAction;

namespace {

// An attempt for target 10 whose best length so far is `best`: the first
// solved board becomes the reference and is taken back, the second is kept.
BuildAttemptRules WithBest(int best) {
  // Meant for lengths below the target of 10, since reaching the target counts as success instead
  // of a kept block.
  BuildAttemptRules rules(10);
  EXPECT_EQ(rules.Solved(best - 1).action, EAction::TakeBack);
  EXPECT_EQ(rules.Solved(best).action, EAction::Keep);
  EXPECT_EQ(rules.Best(), best);
  return rules;
}

}  // namespace

TEST(BuildAttemptRules, TheToleranceAndSearchLimitOfTargetTen) {
  BuildAttemptRules rules(10);
  EXPECT_EQ(rules.Tolerance(), 2);
  // The search limit is the target plus the tolerance, 10 + 2; for target 18 the limit of 21
  // leaves room for 3.
  EXPECT_EQ(rules.SearchLimit(), 12);
  EXPECT_EQ(BuildAttemptRules(4).Tolerance(), 0);
  EXPECT_EQ(BuildAttemptRules(18).SearchLimit(), 21);
}

TEST(BuildAttemptRules, AnOvershootIsAcceptedAboveOrFallsBackBelowTheTarget) {
  struct Case {
    int best;
    int solved;
    EAction action;
    int length;
  };
  // The board before wins whenever it is within the tolerance, even if the overshoot is nearer:
  // after 8, a length of 11 is only 1 off the target, yet the 8 is taken.
  const Case cases[] = {
      {7, 12, EAction::Succeed, 12},                 // 12 - 10 within 2; 10 - 7 is not
      {8, 12, EAction::SucceedWithBoardBefore, 8},   // the board before is close enough
      {8, 11, EAction::SucceedWithBoardBefore, 8},
      {6, 11, EAction::Succeed, 11},
      {5, 10, EAction::Succeed, 10},
  };
  for (const Case& c : cases) {
    BuildAttemptRules rules = WithBest(c.best);
    auto outcome = rules.Solved(c.solved);
    EXPECT_EQ(outcome.action, c.action) << c.best << " then " << c.solved;
    EXPECT_EQ(outcome.length, c.length) << c.best << " then " << c.solved;
  }
}

TEST(BuildAttemptRules, AFallbackThatDoesNotHoldUpGoesOnWithTheOvershoot) {
  BuildAttemptRules accepted = WithBest(8);
  ASSERT_EQ(accepted.Solved(12).action, EAction::SucceedWithBoardBefore);
  // The rules still remember the overshoot of 12 and fall back on it when the shorter board fails.
  auto outcome = accepted.BoardBeforeFailed();
  EXPECT_EQ(outcome.action, EAction::Succeed);
  EXPECT_EQ(outcome.length, 12);
}

TEST(BuildAttemptRules, RetriesRunOutOnRepeatedLengthsAndRefillOnKeptBlocks) {
  BuildAttemptRules rules(10);
  EXPECT_EQ(rules.Solved(3).action, EAction::TakeBack);  // the reference
  // An attempt starts with five retries and the reference costs one. Four repeats use up the rest,
  // and the next failure ends the attempt.
  EXPECT_EQ(rules.Retries(), 4);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(rules.Solved(3).action, EAction::TakeBack);
  EXPECT_EQ(rules.Retries(), 0);
  EXPECT_EQ(rules.Solved(3).action, EAction::GiveUp);

  BuildAttemptRules refilled(10);
  refilled.NoSolution();
  refilled.NoSolution();
  EXPECT_EQ(refilled.Retries(), 3);
  // A first library length is kept at once, unlike a first solved one, and keeping a block
  // restores all five retries.
  EXPECT_EQ(refilled.KnownLength(4).action, EAction::Keep);
  EXPECT_EQ(refilled.Retries(), 5);
}

TEST(BuildAttemptRules, GivingUpNamesTheReasonInTheDetailLog) {
  BuildAttemptRules unsolvable(10);
  // Five failures use up the retries and the sixth gives up, with a line that names its cause: 无解
  // for no solution, 步数超了 for too many steps.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(unsolvable.NoSolution().action, EAction::TakeBack);
  auto last = unsolvable.NoSolution();
  EXPECT_EQ(last.action, EAction::GiveUp);
  EXPECT_STREQ(last.detailLine, "    方案失败：无解");

  BuildAttemptRules tooLong(10);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(tooLong.KnownLength(20).action, EAction::TakeBack);
  auto over = tooLong.KnownLength(20);
  EXPECT_EQ(over.action, EAction::GiveUp);
  EXPECT_STREQ(over.detailLine, "    方案失败：步数超了");

  BuildAttemptRules noAnswer(10);
  // A length of -1 costs retries like the others but leaves no line for the log, so detailLine
  // stays null.
  for (int i = 0; i < 5; ++i) noAnswer.KnownLength(-1);
  auto silent = noAnswer.KnownLength(-1);
  EXPECT_EQ(silent.action, EAction::GiveUp);
  EXPECT_EQ(silent.detailLine, nullptr);
}

TEST(BuildAttemptRules, LibraryLengthsAreJudgedLikeSearchedOnes) {
  BuildAttemptRules rules(10);
  EXPECT_EQ(rules.KnownLength(10).action, EAction::Succeed);
  EXPECT_EQ(rules.KnownLength(12).action, EAction::Succeed);
  // 13 is past the search limit of 12.
  EXPECT_EQ(rules.KnownLength(13).action, EAction::TakeBack);
  BuildAttemptRules withBest = WithBest(6);
  EXPECT_EQ(withBest.KnownLength(6).action, EAction::TakeBack);  // no progress
}

TEST(BuildAttemptRules, CheapRejectionsAreFreeUntilTheyGoOnForTooLong) {
  BuildAttemptRules rules(10);
  // Starting at 1, the loop makes one call fewer than kFreeTakeBacks. The next call is the first
  // to cost a retry, taking 5 to 4.
  for (int i = 1; i < BuildAttemptRules::kFreeTakeBacks; ++i) ASSERT_EQ(rules.CheapTestRejected().action, EAction::TakeBack);
  EXPECT_EQ(rules.Retries(), 5);
  EXPECT_EQ(rules.CheapTestRejected().action, EAction::TakeBack);
  EXPECT_EQ(rules.Retries(), 4);
}
