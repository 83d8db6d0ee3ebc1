#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "rewards/award/AwardMgr.h"
#include "rewards/award/AwardScene.h"
#include "rewards/RewardServices.h"
#include "rewards/ads/AdManager.h"
#include "tests/rewards/AdFixture.h"
#include "services/GlobalObjs.h"
#include "services/PlayerServices.h"
#include "tests/services/ProgressFixture.h"

// "Start" with the game's keep-alive services, the reward services
// included, and the scenes "Award", "Menu" and "Game".
class RewardsFixture : public ::testing::Test, public ProgressFixture {
 protected:
  RewardsFixture() {
    AwardMgr::mReturnFromMenu = false;
    game.RegisterScene("Start", [] { GlobalObjs::Create({PlayerServices::Install, RewardServices::Install}); });
    game.RegisterScene("Award", [] { AwardScene::Build(); });
  }
  ~RewardsFixture() override { AwardMgr::mReturnFromMenu = false; }

  void Load(const std::string& scene) {
    Engine::SceneManager::LoadScene(scene);
    game.RunFrames(1);
  }

  // The centre of an interface element on the screen, bottom-left origin,
  // as the pointer reports it.
  Engine::Vector2 ScreenPoint(const Engine::Object* element) {
    const auto* rect = element->GetComponent<Engine::RectTransform>();
    const Engine::Rect r = rect->GetCanvas()->ToScreen(rect->GetCanvasRect());
    return {r.x + r.width / 2, game.Backend().GetScreenSize().y - (r.y + r.height / 2)};
  }
  void Tap(const Engine::Object* element) {
    const Engine::Vector2 at = ScreenPoint(element);
    game.Backend().PointerDown(at);
    game.RunFrames(1);
    game.Backend().PointerUp(at);
    game.RunFrames(1);
  }
  void RunSeconds(float seconds) { game.RunFrames(static_cast<int>(seconds * 60.0f + 0.5f)); }

  // A rewarded-video network in the facade's slot, ready to play.
  std::shared_ptr<FakeAdMgr> VideoNetwork() {
    auto fake = std::make_shared<FakeAdMgr>();
    AdManager::mInstance->mCurAwardedAdMgr = fake;
    return fake;
  }
};
