#include <gtest/gtest.h>

#include <vector>

#include "engine/core/FramePacer.h"

using namespace Engine;

namespace {

// Runs frames that each take `work` seconds and sleeps as told; returns the
// frame start times.
std::vector<double> RunFrames(FramePacer& pacer, int count, double work, double start = 0) {
  std::vector<double> starts;
  double now = start;
  for (int i = 0; i < count; ++i) {
    starts.push_back(now);
    now += work;
    now += pacer.AfterFrame(now, false).seconds;
  }
  return starts;
}

}  // namespace

TEST(FramePacer, HoldsAFastLoopToTheRefreshRateAndNeverBurstsAfterASlowFrame) {
  FramePacer pacer(60);
  const auto starts = RunFrames(pacer, 121, 0.002);
  EXPECT_NEAR(starts.back() - starts[1], 2.0 - 1.0 / 60.0, 1e-9) << "60 frames a second, whatever the work";

  // A frame that vsync already held back for its whole period is not held again.
  FramePacer synced(60);
  EXPECT_DOUBLE_EQ(synced.AfterFrame(0, false).seconds, 1.0 / 60.0);
  EXPECT_NEAR(synced.AfterFrame(2.0 / 60.0, false).seconds, 0, 1e-12);

  // A stall of half a second: the next frame runs at once, then the pace
  // starts over from there rather than racing through the missed frames.
  FramePacer stalled(60);
  stalled.AfterFrame(0, false);
  EXPECT_DOUBLE_EQ(stalled.AfterFrame(0.5, false).seconds, 0);
  EXPECT_NEAR(stalled.AfterFrame(0.501, false).seconds, 1.0 / 60.0 - 0.001, 1e-9);

  FramePacer unknown(0);
  EXPECT_DOUBLE_EQ(unknown.Period(), 1.0 / 60.0) << "an unknown refresh rate counts as 60 Hz";
  FramePacer fast(144);
  EXPECT_DOUBLE_EQ(fast.Period(), 1.0 / 144.0);
}

TEST(FramePacer, AStillScreenRestsUntilItChangesOrInputComes) {
  FramePacer pacer(60);
  double now = 0;
  for (int i = 1; i < FramePacer::kStillFramesBeforeRest; ++i) {
    const auto wait = pacer.AfterFrame(now, true);
    EXPECT_FALSE(wait.untilInput) << "a few still frames are not a rest yet: " << i;
    now += wait.seconds;
  }
  auto wait = pacer.AfterFrame(now, true);
  EXPECT_TRUE(wait.untilInput);
  EXPECT_NEAR(wait.seconds, FramePacer::kRestingPeriod, 1e-9);
  now += wait.seconds;
  EXPECT_TRUE(pacer.AfterFrame(now, true).untilInput) << "still resting";

  // Something moved: the full rate at once.
  now += FramePacer::kRestingPeriod;
  wait = pacer.AfterFrame(now, false);
  EXPECT_FALSE(wait.untilInput);
  EXPECT_NEAR(wait.seconds, 1.0 / 60.0, 1e-9);

  // Input during a rest: the next frame runs now, and the rate is full again.
  now += wait.seconds;
  for (int i = 0; i < FramePacer::kStillFramesBeforeRest; ++i) now += pacer.AfterFrame(now, true).seconds;
  ASSERT_TRUE(pacer.IsResting());
  pacer.Woken(now + 0.01);
  EXPECT_FALSE(pacer.IsResting());
  wait = pacer.AfterFrame(now + 0.012, true);
  EXPECT_FALSE(wait.untilInput);
  EXPECT_NEAR(wait.seconds, 1.0 / 60.0 - 0.002, 1e-9);
}
