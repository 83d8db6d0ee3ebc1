#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/headless/HeadlessGame.h"
#include "engine/render/ArtPainter.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "services/tips/GameTipMgr.h"
#include "services/tips/GameTipMgrPrefab.h"
#include "services/tips/ProgressTipPanel.h"
#include "services/tips/TextIconTipPanel.h"
#include "services/tips/TextOnlyTipPanel.h"

// The tip manager as the game builds it, on the reference 640 × 960 screen
// (one canvas unit per pixel), stepped at 1/64 s.
class TipFixture : public ::testing::Test {
 protected:
  static constexpr float kStep = 1.0f / 64.0f;

  static void SetUpTestSuite() {
    static bool painted = false;
    if (!painted) Engine::ArtPainter::PaintAll(Engine::SpriteLibrary::Shared());
    painted = true;
  }

  void SetUp() override {
    game.BuildScene([&] {
      Engine::Object::Create("EventSystem")->AddComponent<Engine::EventSystem>();
      mgr = GameTipMgrPrefab::Create(nullptr);
    });
  }

  static float Y(const TipPanelBase* panel) { return panel->GetComponent<Engine::RectTransform>()->mAnchoredPosition.y; }
  static float HalfHeight(const TipPanelBase* panel) {
    return panel->GetComponent<Engine::RectTransform>()->mSizeDelta.y / 2;
  }
  static bool Shown(const TipPanelBase* panel) { return panel->GetObject()->IsShownSelf(); }

  // Seconds of game time until the condition holds after a frame.
  float SecondsUntil(const std::function<bool()>& condition, int maxFrames = 64 * 20) {
    const double start = Engine::Time::GameTime();
    EXPECT_TRUE(game.RunUntil(condition, maxFrames));
    return static_cast<float>(Engine::Time::GameTime() - start);
  }

  // Runs until the panel has slid in (rests at -1.8 h), then until it starts
  // to slide out; answers the time it stayed.
  float MeasureStay(const TipPanelBase* panel) {
    const float rest = -1.8f * HalfHeight(panel);
    SecondsUntil([&] { return Shown(panel) && Y(panel) == rest; });
    return SecondsUntil([&] { return Y(panel) > rest; }) - kStep;
  }

  void TapPanel() {
    game.Backend().PointerDown({320, 960 - 60});
    game.Backend().PointerUp({320, 960 - 60});
  }

  Engine::HeadlessGame game{kStep, {640, 960}};
  GameTipMgr* mgr = nullptr;
  std::vector<std::string> journal;
};
