/*
 * Drives named buttons, the accelerometer and the app events through a headless game's simulated
 * keys and pointer, or through direct reports. Simulated input is given first, RunFrames lets it
 * take effect, and the static query functions are read afterwards. Button edges last for a single
 * frame, so the number of frames run between input and check matters.
 */
#include <gtest/gtest.h>

#include "engine/headless/HeadlessGame.h"
#include "engine/input/Accelerometer.h"
#include "engine/input/AppEvents.h"
#include "engine/input/VirtualButtons.h"

using namespace Engine;

TEST(VirtualButtons, NamedButtonsAndAxesFollowTheirKeys) {
  HeadlessGame game;
  game.BuildScene([] {});
  VirtualButtons::Bind("Hint", {"H", "F1"});
  // Either bound key is enough to press the button.
  game.Backend().KeyDown("F1");
  game.Backend().KeyDown("Left");
  game.RunFrames(1);
  EXPECT_TRUE(VirtualButtons::GetButtonDown("Hint"));
  EXPECT_TRUE(VirtualButtons::GetButton("Hint"));
  EXPECT_FLOAT_EQ(VirtualButtons::GetAxis("Horizontal"), -1);
  game.RunFrames(1);
  EXPECT_FALSE(VirtualButtons::GetButtonDown("Hint"));
  EXPECT_TRUE(VirtualButtons::GetButton("Hint"));
  game.Backend().KeyUp("F1");
  game.Backend().KeyDown("D");
  game.RunFrames(1);
  EXPECT_TRUE(VirtualButtons::GetButtonUp("Hint"));
  // Left has been held since the first frame, so D's +1 cancels its -1.
  EXPECT_FLOAT_EQ(VirtualButtons::GetAxis("Horizontal"), 0);  // both sides held
  EXPECT_FALSE(VirtualButtons::GetButton("NoSuchButton"));
  EXPECT_FLOAT_EQ(VirtualButtons::GetAxis("NoSuchAxis"), 0);
}

TEST(Accelerometer, RestsUprightAndSwingsWhileTheShakeKeyIsHeld) {
  HeadlessGame game;
  game.BuildScene([] {});
  game.RunFrames(1);
  EXPECT_EQ(Accelerometer::Acceleration(), (Vector3{0, -1, 0}));
  game.Backend().KeyDown("K");
  game.RunFrames(1);
  const float first = Accelerometer::Acceleration().x;
  game.RunFrames(1);
  EXPECT_FLOAT_EQ(std::abs(first), Accelerometer::kShakeStrength);
  // While the key is held, x keeps its size and changes sign from one frame to the next.
  EXPECT_FLOAT_EQ(Accelerometer::Acceleration().x, -first);
  game.Backend().KeyUp("K");
  game.RunFrames(1);
  EXPECT_EQ(Accelerometer::Acceleration(), (Vector3{0, -1, 0}));
}

TEST(AppEvents, AnnouncesOnlyChangesOfFocusAndBackground) {
  std::vector<bool> focus, pause;
  // The subscriptions are declared after the vectors their handlers write to, so they are
  // destroyed first.
  Subscription a = AppEvents::FocusChanged().Connect([&](bool f) { focus.push_back(f); });
  Subscription b = AppEvents::PauseChanged().Connect([&](bool p) { pause.push_back(p); });
  AppEvents::ReportFocus(true);  // already focused
  AppEvents::ReportFocus(false);
  AppEvents::ReportFocus(false);
  AppEvents::ReportFocus(true);
  AppEvents::ReportPause(true);
  AppEvents::ReportPause(false);
  // The first and third focus reports repeat the current state and are dropped. The sequence ends
  // focused and unpaused, just as it began.
  EXPECT_EQ(focus, (std::vector<bool>{false, true}));
  EXPECT_EQ(pause, (std::vector<bool>{true, false}));
  EXPECT_TRUE(AppEvents::HasFocus());
}

TEST(Accelerometer, AQuickBackAndForthOfTheMouseShakesToo) {
  HeadlessGame game;
  game.BuildScene([] {});
  auto swing = [&](std::initializer_list<float> xs) {
    bool shaken = false;
    for (float x : xs) {
      game.Backend().PointerMove({x, 300});
      game.RunFrames(1);
      shaken = shaken || Accelerometer::Acceleration().x != 0;
    }
    return shaken;
  };
  EXPECT_FALSE(swing({100, 140, 180, 220, 260})) << "a sweep one way";
  game.RunFrames(60);
  EXPECT_FALSE(swing({100, 150, 100})) << "one turn";
  game.RunFrames(60);
  // Reversals of 60 pixels each way, four at the most, must be enough for a shake.
  EXPECT_TRUE(swing({100, 160, 100, 160, 100, 160}));
  game.RunFrames(60);
  // swing stops reading once it has seen a shake, so this is the test's first read since then. Its
  // value is dropped and calm is checked one frame later.
  Accelerometer::Acceleration();
  game.RunFrames(1);
  EXPECT_EQ(Accelerometer::Acceleration(), (Vector3{0, -1, 0})) << "calm again";
  game.Backend().KeyDown("S");
  game.RunFrames(1);
  EXPECT_FLOAT_EQ(std::abs(Accelerometer::Acceleration().x), Accelerometer::kShakeStrength) << "S shakes like K";
  game.Backend().KeyUp("S");
}

// A phone's sensor, once it reports, is what the shake detector reads; the
// Shake key still shakes. (Last in the file: the reading stays for the process.)
TEST(Accelerometer, AReportedDeviceReadingIsReadAndTheShakeKeyStillShakes) {
  HeadlessGame game;
  game.BuildScene([] {});
  game.RunFrames(1);
  Accelerometer::ReportDeviceReading({0.5f, -0.8f, 0.1f});
  EXPECT_EQ(Accelerometer::Acceleration(), (Vector3{0.5f, -0.8f, 0.1f}));
  game.Backend().KeyDown("K");
  game.RunFrames(1);
  // The shake replaces the device's x rather than adding to its 0.5.
  EXPECT_FLOAT_EQ(std::abs(Accelerometer::Acceleration().x), Accelerometer::kShakeStrength);
  game.Backend().KeyUp("K");
  game.RunFrames(1);
  Accelerometer::ReportDeviceReading({-2.0f, -1.0f, 0});
  // Readings beyond 1 in size come back unclamped.
  EXPECT_EQ(Accelerometer::Acceleration(), (Vector3{-2.0f, -1.0f, 0}));
}
