/*
 * Drives ScrollControl with simulated drags, and once with a fling set by hand, to pin down how
 * content settles inside its range. The content's local position is what the cases watch: vertical
 * content runs from 0 up to maxScrollDistance, horizontal content from 0 down to minus that
 * distance. Past an end the control bounces back to it, and inside the range a fling slows down
 * until autoScrolling ends. The expected numbers rest on the fixture's 1/60 s step and its 102.4
 * pixels per unit.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/render/Sprite.h"
#include "services/scene/motion/ScrollControl.h"
#include "tests/scene/SceneKitFixture.h"

using namespace Engine;

namespace {

// A vertical scroller over the middle of the screen (6 × 8 world units of
// touch area) moving a content object that starts at y = 0 with 5 units of range.
class ScrollControlTest : public SceneKitFixture {
 protected:
  void SetUp() override {
    Build([&] {
      content = Object::Create("Content");
      Object* row = Object::Create("Row", content);
      AddSprite(row, "Sprites/UI/White");
      Object* touch = Object::Create("Touch");
      SpriteRenderer* area = AddSprite(touch, "Sprites/UI/White");
      // Dividing by the sprite's own world size makes the area 6 × 8 units whatever the picture
      // measures.
      touch->SetLocalScale({6 / area->mSprite->WorldWidth(), 8 / area->mSprite->WorldHeight(), 1});
      scroll = touch->AddComponent<ScrollControl>();
      scroll->scrollObj = content;
      scroll->initTransform = content;
      scroll->maxScrollDistance = 5;
    });
    game.RunFrames(1);
  }
  float Y() const { return content->GetLocalPosition().y; }
  // Presses at the centre and drags by dy pixels over a few frames.
  void Drag(float dy) {
    const Vector2 start = ScreenOf({0, 0, 0});
    game.Drag(start, {start.x, start.y + dy}, 4);
  }
  Object* content = nullptr;
  ScrollControl* scroll = nullptr;
};

}  // namespace

TEST_F(ScrollControlTest, ReleasedPastAnEndItReturnsThereAtBounceSpeedAndStops) {
  // At 102.4 pixels per unit, -60 pixels are about -0.59 units from 0, and 560 pixels are about
  // 5.47 units from 4.9, so each drag crosses the end it names.
  const struct {
    const char* name;
    float dragPixels;
    float end;
  } cases[] = {{"pulled down below the start", -60, 0}, {"pushed up past the range", 560, 5}};
  for (const auto& c : cases) {
    content->SetLocalPosition({0, c.end == 0 ? 0.0f : 4.9f, 0});
    Drag(c.dragPixels);
    ASSERT_TRUE(scroll->bouncing) << c.name;
    EXPECT_FLOAT_EQ(scroll->moveDeltaSpeed, 2) << c.name;
    const float before = Y();
    game.RunFrames(1);
    // One frame at that speed is 2 / 60 = 0.033 units; the absolute value lets one check serve
    // both directions.
    EXPECT_NEAR(std::fabs(Y() - before), 2 * kStep, 1e-4) << c.name << ": bounces at 2 units per second";
    ASSERT_TRUE(game.RunUntil([&] { return !scroll->bouncing; }, 600)) << c.name;
    EXPECT_FLOAT_EQ(Y(), c.end) << c.name;
    EXPECT_EQ(scroll->moveDeltaSpeed, 0) << c.name;
    game.RunFrames(10);
    EXPECT_FLOAT_EQ(Y(), c.end) << c.name << ": stays there";
  }
}

TEST_F(ScrollControlTest, OvershootIsLimitedToTheBounceDistance) {
  Drag(-2000);
  EXPECT_GE(Y(), -scroll->bounceMaxDist - 1e-5f);
  ASSERT_TRUE(game.RunUntil([&] { return !scroll->bouncing; }, 600));
  EXPECT_FLOAT_EQ(Y(), 0);
}

TEST_F(ScrollControlTest, AFlingDecaysAndNeverMovesFasterThanTwentyUnitsASecond) {
  content->SetLocalPosition({0, 2, 0});
  // Fast flings lose speed at a higher rate than slow ones. 40 - 120 / 60 = 38 is still above the
  // cap, so the step is 20 / 60 = 0.333 units; 3 - 15 / 60 = 2.75 is below it, so the step is 2.75
  // / 60 = 0.046 units.
  const struct {
    float speed;
    float decayPerSecond;
  } cases[] = {{40, 120}, {3, 15}};
  for (const auto& c : cases) {
    // From 0.5 even the capped step ends at 0.833, well inside the range, so no bounce disturbs
    // the numbers.
    content->SetLocalPosition({0, 0.5f, 0});
    scroll->autoScrolling = true;
    scroll->bouncing = false;
    scroll->moveDeltaSpeed = c.speed;
    scroll->moveDir = 1;
    const float before = Y();
    game.RunFrames(1);
    // The speed drops before the content moves, so the distance comes from the reduced value.
    const float expectedSpeed = c.speed - c.decayPerSecond * kStep;
    EXPECT_NEAR(scroll->moveDeltaSpeed, expectedSpeed, 1e-4) << c.speed;
    EXPECT_NEAR(Y() - before, std::fmin(20.0f, expectedSpeed) * kStep, 1e-4) << c.speed;
  }
  ASSERT_TRUE(game.RunUntil([&] { return !scroll->autoScrolling; }, 600));
  EXPECT_EQ(scroll->moveDeltaSpeed, 0);
}

namespace {
// Kept apart from ScrollControlTest, whose SetUp would already have built a vertical scroller.
class ScrollControlHorizontalTest : public SceneKitFixture {};
}  // namespace

TEST_F(ScrollControlHorizontalTest, AHorizontalScrollerRunsLeftFromItsStartAndBouncesBack) {
  Object* content = nullptr;
  ScrollControl* scroll = nullptr;
  Build([&] {
    content = Object::Create("Content");
    Object* touch = Object::Create("Touch");
    SpriteRenderer* area = AddSprite(touch, "Sprites/UI/White");
    touch->SetLocalScale({6 / area->mSprite->WorldWidth(), 8 / area->mSprite->WorldHeight(), 1});
    scroll = touch->AddComponent<ScrollControl>();
    scroll->scrollObj = content;
    scroll->initTransform = content;
    scroll->isVertical = false;
    scroll->maxScrollDistance = 5;
  });
  game.RunFrames(1);
  const Vector2 centre = ScreenOf({0, 0, 0});
  auto drag = [&](float dx) { game.Drag(centre, {centre.x + dx, centre.y}, 4); };
  // 120 pixels are about 1.17 units, well short of the 5 available to the left.
  drag(-120);
  EXPECT_LT(content->GetLocalPosition().x, 0) << "dragged left, the content follows";
  EXPECT_FALSE(scroll->bouncing) << "within its range";
  ASSERT_TRUE(game.RunUntil([&] { return !scroll->autoScrolling; }, 600));
  EXPECT_GE(content->GetLocalPosition().x, -5.0f - 1e-4f);
  drag(400);
  ASSERT_TRUE(game.RunUntil([&] { return !scroll->bouncing && !scroll->autoScrolling; }, 600));
  EXPECT_FLOAT_EQ(content->GetLocalPosition().x, 0) << "pushed right past the start, it comes back to it";
}
