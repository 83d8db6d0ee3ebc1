/*
 * Drives a headless game with scripted pointer and key events and checks its frame counting. The
 * backend holds events back until the next RunFrames, which turns a press into an edge that lasts
 * one frame and a held state that lasts until the release.
 */
#include <gtest/gtest.h>

#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/headless/HeadlessGame.h"

using namespace Engine;

TEST(HeadlessInput, ScriptedEventsReachTheNextFrameAsEdgesAndHeldState) {
  HeadlessGame game(1.0f / 60, {640, 960});
  EXPECT_EQ(Screen::Width(), 640);
  EXPECT_EQ(Screen::Height(), 960);
  Input& input = Input::Current();
  game.Backend().PointerDown({10, 20});
  game.Backend().KeyDown("Space");
  EXPECT_FALSE(input.IsPointerDown()) << "nothing happens before the next frame";
  game.RunFrames(1);
  EXPECT_TRUE(input.IsPointerDown());
  EXPECT_TRUE(input.IsPointerHeld());
  EXPECT_TRUE(input.IsKeyDown("Space"));
  EXPECT_EQ(input.GetPointerPosition(), Vector2(10, 20));
  game.Backend().PointerMove({30, 40});
  game.RunFrames(1);
  EXPECT_FALSE(input.IsPointerDown());
  EXPECT_FALSE(input.IsKeyDown("Space"));
  EXPECT_TRUE(input.IsKeyHeld("Space"));
  EXPECT_EQ(input.GetPointerPosition(), Vector2(30, 40));
  game.Backend().PointerUp({35, 45});
  game.Backend().KeyUp("Space");
  game.RunFrames(1);
  // In the release frame the up edge is set and the held state is already gone.
  EXPECT_TRUE(input.IsPointerUp());
  EXPECT_FALSE(input.IsPointerHeld());
  EXPECT_TRUE(input.IsKeyUp("Space"));
  EXPECT_FALSE(input.IsKeyHeld("Space"));
}

TEST(HeadlessGame, RunUntilStopsWhenTheConditionHolds) {
  HeadlessGame game;
  EXPECT_TRUE(game.RunUntil([&] { return game.FrameCount() == 7; }, 100));
  EXPECT_EQ(game.FrameCount(), 7);
  EXPECT_FALSE(game.RunUntil([] { return false; }, 5));
  // The frames of a wait that gives up still count: 7 + 5 = 12.
  EXPECT_EQ(game.FrameCount(), 12);
}
