/*
 * Checks how GamepadInput turns controller buttons and the stick into the key names that Input
 * reports. A virtual controller is changed, Frame polls it once, and the key's down, held and up
 * states are read. Down and up belong to the frame of the change, while held lasts, so each change
 * needs its own Frame before the check.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Input.h"
#include "engine/sdl/GamepadInput.h"
#include "engine/sdl/SdlPlatform.h"
#include "engine/sdl/VirtualGamepad.h"

using namespace Engine;

namespace {

// A controller on SDL's virtual joystick and the translator reading it, one
// frame of input at a time as a backend polls it.
class GamepadInputTest : public ::testing::Test {
 protected:
  void Frame() {
    // Has to come before the poll: it starts a new frame, so the presses found by Poll count as
    // this frame's.
    input.BeginFrame();
    gamepads.Poll(input);
  }
  void PlugIn() {
    pad = std::make_unique<VirtualGamepad>();
    ASSERT_TRUE(pad->Ok());
    // The controller is opened by polling, so this frame is needed before any button can be read.
    Frame();
    ASSERT_EQ(gamepads.OpenControllers(), 1u);
  }

  // Declared first so that it is built before, and destroyed after, the members that use SDL.
  SdlPlatform platform;
  GamepadInput gamepads;
  Input input;
  std::unique_ptr<VirtualGamepad> pad;
};

}  // namespace

TEST_F(GamepadInputTest, EachButtonPressesTheKeyTheGameAnswersAndLetsItGo) {
  PlugIn();
  const struct {
    const char* button;
    // "b" and "start" share Escape; each button is released before the next is pressed, so the two
    // never overlap.
    const char* key;
  } cases[] = {{"dpup", "Up"},       {"dpdown", "Down"},     {"dpleft", "Left"}, {"dpright", "Right"},
               {"a", "Return"},      {"b", "Escape"},        {"start", "Escape"}, {"x", "Backspace"},
               {"y", "H"}};
  for (const auto& c : cases) {
    ASSERT_TRUE(pad->SetButton(c.button, true));
    Frame();
    EXPECT_TRUE(input.IsKeyDown(c.key)) << c.button;
    ASSERT_TRUE(pad->SetButton(c.button, false));
    Frame();
    EXPECT_TRUE(input.IsKeyUp(c.key)) << c.button;
    EXPECT_FALSE(input.IsKeyHeld(c.key)) << c.button;
    EXPECT_EQ(GamepadInput::KeyOfButton(c.button), c.key);
  }
  // Buttons the game has no use for press nothing.
  ASSERT_TRUE(pad->SetButton("leftshoulder", true));
  Frame();
  EXPECT_EQ(GamepadInput::KeyOfButton("leftshoulder"), "");
}

TEST_F(GamepadInputTest, TheStickPressesAnArrowOncePerPushAndNotWhileItRestsNearTheMark) {
  PlugIn();
  pad->SetStick(1, 0);
  Frame();
  EXPECT_TRUE(input.IsKeyDown("Right"));
  pad->SetStick(0.4, 0);  // back from the edge, still past the release mark
  Frame();
  EXPECT_TRUE(input.IsKeyHeld("Right"));
  EXPECT_FALSE(input.IsKeyUp("Right"));
  // 0.4 did not release the key, so moving out to 0.6 is still the same push.
  pad->SetStick(0.6, 0);
  Frame();
  EXPECT_FALSE(input.IsKeyDown("Right")) << "no second press without a return to the middle";
  pad->SetStick(0, 0);
  Frame();
  EXPECT_TRUE(input.IsKeyUp("Right"));
  // Negative y is up, as SDL reports it.
  pad->SetStick(0, -1);
  Frame();
  EXPECT_TRUE(input.IsKeyDown("Up"));
  // One move from up to the lower left releases Up and presses two arrows in the same frame.
  pad->SetStick(-1, 1);
  Frame();
  EXPECT_TRUE(input.IsKeyUp("Up"));
  EXPECT_TRUE(input.IsKeyDown("Down"));
  EXPECT_TRUE(input.IsKeyDown("Left"));
}

TEST_F(GamepadInputTest, AControllerPulledOutLetsGoOfWhatItHeldAndOneFoundLaterWorks) {
  PlugIn();
  pad->SetStick(1, 0);
  ASSERT_TRUE(pad->SetButton("a", true));
  Frame();
  ASSERT_TRUE(input.IsKeyHeld("Right"));
  ASSERT_TRUE(input.IsKeyHeld("Return"));
  // Destroying the pad sends no release of its own here; the poll that notices the loss has to let
  // go of both keys.
  pad.reset();
  Frame();
  EXPECT_EQ(gamepads.OpenControllers(), 0u);
  EXPECT_FALSE(input.IsKeyHeld("Right"));
  EXPECT_FALSE(input.IsKeyHeld("Return"));

  PlugIn();
  ASSERT_TRUE(pad->SetButton("y", true));
  Frame();
  EXPECT_TRUE(input.IsKeyDown("H"));
}
