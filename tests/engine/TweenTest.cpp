/*
 * Runs tweens in a headless game with a fixed step of 0.05 s, so each expected position follows
 * from the number of frames run. Landings are compared exactly, positions on the way with a
 * tolerance. The easing curves and their names are tested on their own, without a game.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Tween.h"
#include "engine/headless/HeadlessGame.h"

using namespace Engine;

namespace {

// Compares axis by axis within 1e-4, for positions that come out of float steps and easing and so
// need not be exact.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class TweenTest : public ::testing::Test {
 protected:
  HeadlessGame game{0.05f};  // 20 frames a second keeps the arithmetic readable
};

TEST_F(TweenTest, MoveToLandsExactlyOnTheTargetWhenTheTimeIsUp) {
  Object* panel = Object::Create("Panel");
  panel->SetPosition({0, 10, 0});
  Tween::MoveTo(panel, {0, 0, 0}, 0.25f).SetEase(Ease::OutQuad);
  // 0.25 s is five frames. After four the panel is still above its target, the fifth lands it, and
  // three more show that a finished tween no longer moves it.
  game.RunFrames(4);
  EXPECT_GT(panel->GetPosition().y, 0.0f);
  game.RunFrames(1);
  EXPECT_EQ(panel->GetPosition(), Vector3(0, 0, 0));
  game.RunFrames(3);
  EXPECT_EQ(panel->GetPosition(), Vector3(0, 0, 0));
}

TEST_F(TweenTest, DelayedRelativeMoveStartsFromWhereTheObjectIsWhenItBegins) {
  Object* pointer = Object::Create("Pointer");
  // The delay takes ten frames and the move another ten, so frame 9 is still waiting, frame 15 is
  // half way and frame 20 arrives.
  TweenHandle handle = Tween::MoveBy(pointer, {8, 0, 0}, 0.5f).SetDelay(0.5f).SetEase(Ease::InQuad);
  game.RunFrames(5);
  // The start is taken when the delay ends, not when the tween is made: the move runs from x = 1
  // to 1 + 8 = 9.
  pointer->SetPosition({1, 2, 3});  // placed during the delay
  game.RunFrames(4);
  EXPECT_EQ(pointer->GetPosition(), Vector3(1, 2, 3)) << "still waiting out the delay";
  game.RunFrames(6);
  ExpectNear(pointer->GetPosition(), {1 + 8 * 0.25f, 2, 3});  // InQuad at half way
  game.RunFrames(4);
  EXPECT_TRUE(handle.IsActive());
  game.RunFrames(1);
  EXPECT_EQ(pointer->GetPosition(), Vector3(9, 2, 3));
  EXPECT_FALSE(handle.IsActive());
}

TEST_F(TweenTest, LocalMovesInParentUnitsWorldMovesInWorldUnits) {
  Object* parent = Object::Create("Parent");
  // With scale 2 and the parent at x = 10, local (1, 1) is world (10 + 1 * 2, 0 + 1 * 2) = (12,
  // 2), while the world move ends at (1, 1) itself.
  parent->SetLocalScale({2, 2, 1});
  parent->SetPosition({10, 0, 0});
  Object* local = Object::Create("Local", parent);
  Object* world = Object::Create("World", parent);
  Tween::MoveLocalTo(local, {1, 1, 0}, 0.1f);
  Tween::MoveTo(world, {1, 1, 0}, 0.1f);
  game.RunFrames(2);
  EXPECT_EQ(local->GetPosition(), Vector3(12, 2, 0));
  EXPECT_EQ(world->GetPosition(), Vector3(1, 1, 0));
}

TEST_F(TweenTest, EndlessLoopStartsAgainFromTheStartEachTimeItArrives) {
  Object* arrow = Object::Create("Arrow");
  // A count of -1 loops without end. A round is four frames, so frame 3 is at 0.75 and frame 5 is
  // one frame into the second round, at 0.25. Another 400 frames are 100 whole rounds and must
  // come back to the same place, so time lost or gained at each restart would show.
  Tween::MoveTo(arrow, {1, 0, 0}, 0.2f).SetEase(Ease::Linear).SetLoops(-1);
  game.RunFrames(3);
  ExpectNear(arrow->GetPosition(), {0.75f, 0, 0});
  game.RunFrames(2);
  ExpectNear(arrow->GetPosition(), {0.25f, 0, 0});
  game.RunFrames(400);
  ExpectNear(arrow->GetPosition(), {0.25f, 0, 0});
}

TEST_F(TweenTest, KilledOrOrphanedTweensStopAndCompletionRunsOnce) {
  Object* a = Object::Create("A");
  Object* b = Object::Create("B");
  int completed = 0;
  TweenHandle killed = Tween::MoveTo(a, {1, 0, 0}, 0.2f);
  Tween::MoveTo(b, {1, 0, 0}, 0.2f).OnComplete([&] { ++completed; });
  Object* doomed = Object::Create("Doomed");
  // An endless tween does not finish by itself, so destroying its object is what has to bring the
  // final count down to zero.
  Tween::MoveTo(doomed, {1, 0, 0}, 0.2f).SetLoops(-1);
  game.RunFrames(1);
  killed.Kill();
  Vector3 where = a->GetPosition();
  Object::Destroy(doomed);
  // Goes well past the 0.2 s end, so a second completion call or a killed tween that still moves
  // would show.
  game.RunFrames(10);
  EXPECT_EQ(a->GetPosition(), where);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(game.GetWorld().Tweens().Count(), 0u);
}

TEST(Ease, CurvesPinTheirEndsAndKnownMidpoints) {
  struct Case {
    Ease ease;
    float half;
  };
  // Worked midpoints: OutQuad is 1 - 0.5 * 0.5 = 0.75, InExpo is 2^-5 = 0.03125, OutExpo is 1 -
  // 2^-5 = 0.96875 and InCubic is 0.5^3 = 0.125.
  const Case cases[] = {
      {Ease::Linear, 0.5f},      {Ease::InQuad, 0.25f},  {Ease::OutQuad, 0.75f},   {Ease::InOutQuad, 0.5f},
      {Ease::OutExpo, 0.96875f}, {Ease::InExpo, 0.03125f}, {Ease::InOutCirc, 0.5f}, {Ease::InCubic, 0.125f},
  };
  for (const Case& c : cases) {
    // The ends are compared exactly. The bare formula 2^(10(t - 1)) gives about 0.001 at 0, so the
    // exponential curves need their ends pinned to pass.
    EXPECT_EQ(EaseValue(c.ease, 0), 0.0f) << EaseName(c.ease);
    EXPECT_EQ(EaseValue(c.ease, 1), 1.0f) << EaseName(c.ease);
    EXPECT_NEAR(EaseValue(c.ease, 0.5f), c.half, 1e-5f) << EaseName(c.ease);
    Ease parsed = Ease::Linear;
    EXPECT_TRUE(EaseFromName(EaseName(c.ease), &parsed));
    EXPECT_EQ(parsed, c.ease);
  }
  // An unknown name returns false and must leave the caller's value as it was.
  Ease untouched = Ease::InQuad;
  EXPECT_FALSE(EaseFromName("Bouncy", &untouched));
  EXPECT_EQ(untouched, Ease::InQuad);
}

}  // namespace
