/*
 * Runs the scene flow from the logos to the award or menu scene, the redirect to the start scene,
 * the blackout between scenes and the first-run hiding, all in a headless game whose clock moves
 * by a fixed step per frame. Each test registers builders under scene names, loads one and
 * advances frames, then reads image alphas, looks for objects by name or compares the recorded
 * order of loaded scenes. Scenes must be registered before the flow reaches them, since the choice
 * between award and menu depends on which exist. Objects under GlobalObjs live through scene
 * loads, and the redirect and the blackout tests rely on that.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/headless/HeadlessGame.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"
#include "menu/title/AutoReturnStartScene.h"
#include "menu/browser/HideOnFirstRun.h"
#include "menu/title/LogoPlayer.h"
#include "menu/title/ScreenSwitchBlackout.h"
#include "menu/title/StartMgr.h"
#include "services/DontDestroy.h"
#include "services/progress/GlobalData.h"

using namespace Engine;

namespace {

// Frames of 0.1 s make the timings readable in whole frames.
class SceneFlowTest : public ::testing::Test {
 protected:
  HeadlessGame game{0.1f, {640, 960}};
  std::vector<std::string> loaded;
  // Declared after the game and the list, so it is destroyed before both and the callback cannot
  // write to a list that is gone.
  Subscription mLoads = game.GetWorld().Scenes().SceneLoaded().Connect([this](const std::string& name) {
    loaded.push_back(name);
  });

  void RegisterStart(int logos, float timeOfEachLogo) {
    // The builder runs only when the scene is loaded, after RegisterStart has returned, so it
    // captures its arguments by value.
    game.RegisterScene("Start", [logos, timeOfEachLogo] {
      Object* global = Object::Create("GlobalObjs");
      global->AddComponent<DontDestroy>();
      Canvas* canvas = UiFactory::CreateCanvas("Canvas");
      auto* player = Object::Create("Logos")->AddComponent<LogoPlayer>();
      for (int i = 0; i < logos; ++i) {
        player->m_LogoList.push_back(UiFactory::CreateImage(canvas->GetObject(), "Logo" + std::to_string(i), nullptr,
                                                            {0.5f, 0.5f}, {}, {100, 100}));
      }
      player->m_TimeOfEachLogo = timeOfEachLogo;
      Object::Create("StartMgr")->AddComponent<StartMgr>();
    });
  }
  // Works only while the logo's scene is loaded, because the result of Find is used without a
  // check.
  static float Alpha(const char* logo) { return Object::Find(logo)->GetComponent<Image>()->mColor.a; }
};

}  // namespace

TEST_F(SceneFlowTest, EachLogoFadesInHoldsAndFadesOutThenTheAwardSceneLoads) {
  EXPECT_FLOAT_EQ(LogoPlayer::FadeTime(2), 0.4f);
  EXPECT_FLOAT_EQ(LogoPlayer::HoldTime(2), 5.0f);
  EXPECT_FLOAT_EQ(LogoPlayer::HoldTime(10), 9.9f);
  RegisterStart(2, 2);
  game.RegisterScene("Award", [] { Object::Create("AwardUI"); });
  // The menu is registered too, so that reaching the award scene shows a preference and not the
  // lack of another choice.
  game.RegisterScene("Menu", [] { Object::Create("Title"); });
  game.LoadScene("Start");
  game.RunFrames(1);
  EXPECT_EQ(Alpha("Logo1"), 0) << "every logo starts invisible";
  game.RunFrames(3);
  EXPECT_NEAR(Alpha("Logo0"), 1.0f, 1e-4) << "in 0.4 s";
  // This makes 54 frames, or 5.4 s: 0.4 s of fading in and 5 s of holding. The five frames after
  // it cover the 0.4 s of fading out and reach into the second logo.
  game.RunFrames(50);
  EXPECT_NEAR(Alpha("Logo0"), 1.0f, 1e-4) << "held for 5 s";
  game.RunFrames(5);
  EXPECT_NEAR(Alpha("Logo0"), 0.0f, 1e-4) << "and out in 0.4 s";
  EXPECT_GT(Alpha("Logo1"), 0) << "then the next";
  // One logo takes 0.4 + 5 + 0.4 = 5.8 s, or 58 frames, so 80 leave room for the second logo and
  // the load.
  ASSERT_TRUE(game.RunUntil([&] { return Object::Find("AwardUI") != nullptr; }, 80));
  EXPECT_EQ(loaded, (std::vector<std::string>{"Start", "Award"}));
  EXPECT_NE(Object::Find("GlobalObjs"), nullptr) << "the keep-alive object survives the load";
  EXPECT_EQ(Object::Find("Logo0"), nullptr);
}

TEST_F(SceneFlowTest, APressOrAKeyAfterTheFirstSecondEndsALogosHold) {
  RegisterStart(2, 2);
  game.RegisterScene("Menu", [] { Object::Create("Title"); });
  game.LoadScene("Start");
  game.RunFrames(5);
  // Down and up both arrive between two frames, so the key has to be noticed although it is not
  // held during any frame.
  game.Backend().KeyDown("Escape");
  game.Backend().KeyUp("Escape");
  game.RunFrames(3);
  EXPECT_NEAR(Alpha("Logo0"), 1.0f, 1e-4) << "a key in the first second is not taken";
  // These frames bring the clock from 0.8 s to 1.1 s, just past the first second, so the press
  // that follows counts.
  game.RunFrames(3);
  game.Backend().PointerDown({320, 480});
  game.Backend().PointerUp({320, 480});
  game.RunFrames(1);
  EXPECT_LT(Alpha("Logo0"), 1.0f) << "a press after it ends the hold: the logo fades out";
  game.RunFrames(5);
  EXPECT_NEAR(Alpha("Logo0"), 0.0f, 1e-4);
  game.RunFrames(15);
  game.Backend().KeyDown("Space");
  game.Backend().KeyUp("Space");
  // Eight frames are enough for the fade-out of 0.4 s and the load, but not for a hold of 5 s, so
  // arriving in time proves that the key ended the hold.
  ASSERT_TRUE(game.RunUntil([&] { return Object::Find("Title") != nullptr; }, 8)) << "a key skips the second logo too";
}

TEST_F(SceneFlowTest, WithoutAnAwardSceneTheLogosLeadToTheMenu) {
  RegisterStart(1, 0.5f);
  game.RegisterScene("Menu", [] { Object::Create("Title"); });
  game.LoadScene("Start");
  ASSERT_TRUE(game.RunUntil([&] { return Object::Find("Title") != nullptr; }, 80));
  EXPECT_EQ(loaded, (std::vector<std::string>{"Start", "Menu"}));
}

TEST_F(SceneFlowTest, ASceneOpenedDirectlyGoesToStartAndOnceThereStays) {
  RegisterStart(1, 2);
  game.RegisterScene("Menu", [] { Object::Create("Guard")->AddComponent<AutoReturnStartScene>(); });
  game.LoadScene("Menu");
  // The start scene loaded here creates GlobalObjs, which survives the next load and is what lets
  // the menu stay afterwards.
  game.RunFrames(2);
  EXPECT_EQ(loaded, (std::vector<std::string>{"Menu", "Start"})) << "no GlobalObjs: redirected";
  SceneManager::LoadScene("Menu");
  game.RunFrames(3);
  EXPECT_EQ(loaded, (std::vector<std::string>{"Menu", "Start", "Menu"})) << "with GlobalObjs the menu stays";
}

TEST_F(SceneFlowTest, TheBlackoutFadesInStaysDarkRunsTheActionAndFadesOut) {
  EXPECT_NEAR(ScreenSwitchBlackout::FadeTime(1), 1.0f / 3, 1e-6);
  EXPECT_NEAR(ScreenSwitchBlackout::DarkTime(1), 1.0f / 3, 1e-6);
  // The fade is a third of the whole time but at most 0.4 s, and the dark phase takes the rest:
  // for 3 s that is 0.4 + 2.2 + 0.4.
  EXPECT_FLOAT_EQ(ScreenSwitchBlackout::FadeTime(3), 0.4f);
  EXPECT_FLOAT_EQ(ScreenSwitchBlackout::DarkTime(3), 2.2f);

  game.RegisterScene("Menu", [] {
    Object* global = Object::Create("GlobalObjs");
    global->AddComponent<DontDestroy>();
    Canvas* canvas = UiFactory::CreateCanvas("Blackout", 1000);
    // Hanging the canvas under the kept object carries the mask over the scene change. Without it
    // the fade-out would have nothing to draw on, and the mask pointer held below would not
    // outlast the load.
    canvas->GetObject()->SetParent(global);
    auto* blackout = canvas->GetObject()->AddComponent<ScreenSwitchBlackout>();
    blackout->m_BlackMask = UiFactory::CreateImage(canvas->GetObject(), "Mask", nullptr, {0.5f, 0.5f}, {}, {640, 960});
  });
  game.RegisterScene("Game", [] { Object::Create("Board"); });
  game.LoadScene("Menu");
  // Half the usual step, so that each phase of a third of a second spans several frames.
  game.Backend().SetStep(0.05f);
  game.RunFrames(1);
  Image* mask = Object::Find("Mask")->GetComponent<Image>();
  double actionAt = -1;
  const double start = Time::GameTime();
  ScreenSwitchBlackout::Show(1.0f, [&] {
    actionAt = Time::GameTime() - start;
    SceneManager::LoadScene("Game");
  });
  bool secondRan = false;
  // It asks for a shorter time, yet it is neither queued nor put in place of the running one: its
  // action is dropped for good.
  ScreenSwitchBlackout::Show(0.2f, [&] { secondRan = true; });
  EXPECT_TRUE(ScreenSwitchBlackout::IsRunning());
  std::vector<float> alpha;
  // Sample i is taken after i + 1 steps of 0.05 s, so the 24 samples cover 1.2 s and end after the
  // whole transition of 1 s.
  for (int i = 0; i < 24; ++i) {
    game.RunFrames(1);
    alpha.push_back(mask->mColor.a);
  }
  EXPECT_NEAR(alpha[5], 1.0f, 1e-4) << "dark after a third of a second";
  EXPECT_NEAR(alpha[12], 1.0f, 1e-4) << "and stays dark";
  // The tolerance allows one frame either way, because the action can run only on a frame and 2/3
  // s falls between two of them.
  EXPECT_NEAR(actionAt, 0.7, 0.051) << "the action runs where the dark phase ends (2/3 s)";
  EXPECT_NE(Object::Find("Board"), nullptr) << "the scene the action loaded";
  EXPECT_LT(alpha[18], 0.5f) << "fading out over the new scene";
  EXPECT_EQ(alpha.back(), 0.0f);
  EXPECT_FALSE(ScreenSwitchBlackout::IsRunning());
  EXPECT_FALSE(secondRan) << "a second transition during one is ignored";
  EXPECT_EQ(mask->mColor.r, 20 / 255.0f);
}

TEST_F(SceneFlowTest, WhatHidesOnTheFirstRunShowsFromTheSecondOn) {
  // The launch count is static and shared with other tests, so it is put back at the end.
  const int before = GlobalData::sOpenGameAppTimes;
  for (const auto& [launches, shown] : {std::pair{1, false}, std::pair{2, true}}) {
    GlobalData::sOpenGameAppTimes = launches;
    // The scene is built anew for each count, so that a fresh component reads the changed value.
    game.BuildScene([] { Object::Create("AwardButton")->AddComponent<HideOnFirstRun>(); });
    game.RunFrames(1);
    EXPECT_EQ(Object::Find("AwardButton")->IsShownSelf(), shown) << launches << " launches";
  }
  GlobalData::sOpenGameAppTimes = before;
}
