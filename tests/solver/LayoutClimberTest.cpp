/*
 * Runs the layout climber with small settings and checks what it hands back: the best start found,
 * its distance, the chain of states that solves it and the step count. A separate plain search of
 * the same layout is the judge of the distance, and starts are compared through their codes. Later
 * tests feed an earlier climb's result into a new one, or stop a climb from inside its own
 * progress callback.
 */
#include <algorithm>
#include <atomic>
#include <functional>

#include <gtest/gtest.h>

#include "board/BoardMoves.h"
#include "board/BoardText.h"
#include "solver/layouts/LayoutClimber.h"
#include "tests/solver/oracle/PlainUnsolve.h"

using DataOfBoard::BoardData;
using DataOfBoard::BoardMoves;
using EBlockType = GlobalDefine::EBlockType;

namespace {

// The three excluded kinds are the ones whose tokens a test later looks for in the result. Tests
// that need other limits overwrite the fields on the returned copy.
LayoutClimber::Settings Straight(int target, uint32_t seed) {
  LayoutClimber::Settings settings;
  settings.mTarget = target;
  settings.mSize = 6;
  settings.mExcludedTypes = {EBlockType::H_4, EBlockType::V_4, EBlockType::SQ_2};
  settings.mSeed = seed;
  settings.mSteps = 3000;
  settings.mMaxStates = 100'000;
  return settings;
}

}  // namespace

TEST(LayoutClimberTest, ClimbsToAHardestStartOfAtLeastTheTarget) {
  const LayoutClimber::Result result = LayoutClimber::Climb(Straight(18, 7));
  ASSERT_TRUE(result.mReached);
  ASSERT_EQ(result.mBest.mOutcome, UnsolveResult::EOutcome::Hardest);
  EXPECT_GE(result.mBest.mMoves, 18);
  const auto start = BoardData::CreateFromSnapshot(*result.mBest.mHardest);
  const std::string text = DataOfBoard::BoardText::ToString(*start);
  // Placed as the builder places blocks: the red H_2 in the exit row, the
  // allowed kinds only.
  ASSERT_TRUE(start->GetRedBlock()) << text;
  EXPECT_EQ(start->GetRedBlock()->Type(), EBlockType::H_2) << text;
  EXPECT_EQ(start->GetRedBlock()->GetLeftTopCell()->mRow, start->GetExitCell()->mRow) << text;
  for (const char* token : {"h4", "v4", "sq2"}) {
    EXPECT_EQ(start->GetUsedBlockTypeString().find(token), std::string::npos) << text;
  }
  // No state of the layout is farther from the goal, and the solution that
  // comes with it is that long.
  const Oracle::PlainUnsolve plain(*start, 200000);
  // A capped search has not seen the whole layout, so its farthest distance would prove nothing.
  // Its cap of 200,000 is twice the climber's mMaxStates here.
  ASSERT_FALSE(plain.capped);
  EXPECT_EQ(plain.farthest, result.mBest.mMoves) << text;
  // Ties the distance to this very start and not just to some state of the layout; at() throws if
  // the plain search never met it.
  EXPECT_EQ(plain.distance.at(Oracle::Codes(*result.mBest.mHardest)), result.mBest.mMoves) << text;
  EXPECT_EQ(BoardMoves::CreateFromSnapshotList(result.mBest.mChain).Count(),
            static_cast<size_t>(result.mBest.mMoves));
}

TEST(LayoutClimberTest, TheSeedAloneDecidesTheClimb) {
  const LayoutClimber::Result first = LayoutClimber::Climb(Straight(14, 3));
  const LayoutClimber::Result again = LayoutClimber::Climb(Straight(14, 3));
  const LayoutClimber::Result other = LayoutClimber::Climb(Straight(14, 4));
  ASSERT_TRUE(first.mReached && again.mReached && other.mReached);
  EXPECT_EQ(Oracle::Codes(*first.mBest.mHardest), Oracle::Codes(*again.mBest.mHardest));
  EXPECT_EQ(first.mSteps, again.mSteps);
  // Without a differing seed, a climb that ignored its seed would pass the two checks above.
  EXPECT_NE(Oracle::Codes(*first.mBest.mHardest), Oracle::Codes(*other.mBest.mHardest));
}

TEST(LayoutClimberTest, ATargetOutOfReachGivesTheBestFoundAndNoBoard) {
  LayoutClimber::Settings settings = Straight(200, 5);
  settings.mSteps = 100;
  settings.mMaxStates = 20'000;
  const LayoutClimber::Result result = LayoutClimber::Climb(settings);
  EXPECT_FALSE(result.mReached);
  EXPECT_EQ(result.mSteps, 100);
  ASSERT_EQ(result.mBest.mOutcome, UnsolveResult::EOutcome::Hardest);
  EXPECT_GT(result.mBest.mMoves, 0);
  EXPECT_FALSE(result.mBest.mChain.empty());

  // A build cancelled before it starts stops at once and hands back nothing.
  const std::atomic<bool> cancel{true};
  std::vector<DataOfBoard::BoardSnapshotPtr> chain;
  EXPECT_FALSE(LayoutClimber::BuildABoard(20, 6, chain, settings.mExcludedTypes, 1, &cancel));
  EXPECT_TRUE(chain.empty());
}

TEST(LayoutClimberTest, AClimbFromALayoutBeginsAtItsHardestStartAndEveryBestIsTold) {
  const LayoutClimber::Result seed = LayoutClimber::Climb(Straight(14, 3));
  ASSERT_TRUE(seed.mReached);
  // The hardest start of another state of the same layout is the same.
  const auto moved = BoardData::CreateFromSnapshot(*seed.mBest.mChain[3]);

  // The target is the length the seed climb already reached, so the start layout alone satisfies
  // it and the climb ends with a step count of 1.
  LayoutClimber::Settings settings = Straight(seed.mBest.mMoves, 11);
  settings.mStart = moved->CreateSnapshot();
  std::vector<int> told;
  settings.mOnBest = [&](const UnsolveResult& best, int) { told.push_back(best.mMoves); };
  const LayoutClimber::Result same = LayoutClimber::Climb(settings);
  ASSERT_TRUE(same.mReached);
  EXPECT_EQ(same.mSteps, 1);
  EXPECT_EQ(Oracle::Codes(*same.mBest.mHardest), Oracle::Codes(*seed.mBest.mHardest));

  settings.mTarget = seed.mBest.mMoves + 4;
  settings.mSteps = 1500;
  // The callback still appends to this vector, so the previous climb's entries must go before
  // front() can speak for the next one. Whether four more moves are found in 1500 steps is left
  // open: mReached is not checked.
  told.clear();
  const LayoutClimber::Result further = LayoutClimber::Climb(settings);
  ASSERT_FALSE(told.empty());
  EXPECT_EQ(told.front(), seed.mBest.mMoves);
  // Looks for a neighbour pair that does not rise, so finding none means strictly rising lengths:
  // 14, 16, 17 passes, while 14, 16, 16 is caught at the two 16s.
  EXPECT_EQ(std::adjacent_find(told.begin(), told.end(), std::greater_equal<>()), told.end());
  EXPECT_EQ(told.back(), further.mBest.mMoves);
}

TEST(LayoutClimberTest, AStoppedClimbHandsBackItsBestWithItsSolution) {
  std::atomic<bool> stop{false};
  LayoutClimber::Settings settings = Straight(200, 9);
  settings.mCancel = &stop;
  int bests = 0;
  settings.mOnBest = [&](const UnsolveResult&, int) {
    // The target of 200 keeps the climb going until the flag is set here; the count staying at 3
    // shows that no further best is told after that.
    if (++bests == 3) stop = true;
  };
  const LayoutClimber::Result result = LayoutClimber::Climb(settings);
  EXPECT_EQ(bests, 3);
  EXPECT_FALSE(result.mReached);
  ASSERT_EQ(result.mBest.mOutcome, UnsolveResult::EOutcome::Hardest);
  EXPECT_EQ(BoardMoves::CreateFromSnapshotList(result.mBest.mChain).Count(), static_cast<size_t>(result.mBest.mMoves));
}
