/*
 * Gives reward tests a running game: the constructor registers the scenes, Load() switches to one,
 * and taps and waits become game frames. A test launches the services first and loads its scene
 * afterwards.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "rewards/award/AwardMgr.h"
#include "rewards/award/AwardScene.h"
#include "rewards/RewardServices.h"
#include "rewards/ads/AdManager.h"
#include "tests/rewards/AdFixture.h"
#include "services/GlobalObjs.h"
#include "services/PlayerServices.h"
#include "tests/services/ProgressFixture.h"
#include "tests/support/ElementPoint.h"

// "Start" with the game's keep-alive services, the reward services
// included, and the scenes "Award", "Menu" and "Game".
class RewardsFixture : public ::testing::Test, public ProgressFixture {
 protected:
  RewardsFixture() {
    // The flag is static and outlives a test, so it is cleared here and again in the destructor.
    AwardMgr::mReturnFromMenu = false;
    game.RegisterScene("Start", [] { GlobalObjs::Create({PlayerServices::Install, RewardServices::Install}); });
    game.RegisterScene("Award", [] { AwardScene::Build(); });
  }
  ~RewardsFixture() override { AwardMgr::mReturnFromMenu = false; }

  void Load(const std::string& scene) {
    Engine::SceneManager::LoadScene(scene);
    game.RunFrames(1);
  }

  void Tap(const Engine::Object* element) { game.Tap(ElementPoint(element)); }
  // Counts 60 frames to a second and rounds to the nearest: 0.3 s gives 18.
  void RunSeconds(float seconds) { game.RunFrames(static_cast<int>(seconds * 60.0f + 0.5f)); }

  // A rewarded-video network in the facade's slot, ready to play.
  std::shared_ptr<FakeAdMgr> VideoNetwork() {
    auto fake = std::make_shared<FakeAdMgr>();
    // Needs the AdManager instance, so call this after the launch.
    AdManager::mInstance->mCurAwardedAdMgr = fake;
    return fake;
  }
};
