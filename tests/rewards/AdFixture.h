#pragma once

#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/tables/StaticDataMgr.h"
#include "engine/render/ArtPainter.h"
#include "engine/render/SpriteLibrary.h"
#include "rewards/ads/AdManager.h"
#include "rewards/ads/IAdMgr.h"
#include "rewards/gifts/PassLevelRewardMgr.h"
#include "rewards/gifts/RewardDice.h"
#include "rewards/RewardServices.h"
#include "tests/services/ProgressFixture.h"
#include "tests/support/CalendarTime.h"

// A network for the facade's slots that answers as the test tells it, and
// records what it was asked.
class FakeAdMgr : public IAdMgr {
 public:
  bool valid = true;
  std::vector<std::string> calls;
  std::function<void()> succ, failed, closed;

  void InitAd() override { calls.push_back("InitAd"); }
  void ShowAwardedAd(std::function<void()> s, std::function<void()> f) override {
    calls.push_back("ShowAwardedAd");
    succ = std::move(s);
    failed = std::move(f);
  }
  bool IsAwardedAdValid() override { return valid; }
  void ShowBanner() override { calls.push_back("ShowBanner"); }
  void CloseBanner() override { calls.push_back("CloseBanner"); }
  void ShowInterstitial(std::function<void()> onClose) override {
    calls.push_back("ShowInterstitial");
    closed = std::move(onClose);
  }
  void CloseInterstitial() override { calls.push_back("CloseInterstitial"); }
};

// ProgressFixture whose "Start" also installs the rewards (the facade and
// the gifts among them), on a fixed local
// clock, with the strings the rewards read added to the small test tables.
class AdFixture : public ::testing::Test, public ProgressFixture {
 protected:
  AdFixture() {
    static bool painted = false;
    if (!painted) Engine::ArtPainter::PaintAll(Engine::SpriteLibrary::Shared());
    painted = true;
    AdManager::sUseDemoAds = false;
    AdManager::sLocalNow = [this] { return now; };
    now = CalendarTime(2026, 12, 24, 10, 0, 0);
    game.RegisterScene("Start", [] { GlobalObjs::Create({PlayerServices::Install, RewardServices::Install}); });
  }
  ~AdFixture() override {
    AdManager::sLocalNow = nullptr;
    RewardDice::sOverride = nullptr;
  }

  void LaunchWithStrings() {
    Launch();
    uint16_t id = 900;
    for (const auto& [ref, text] :
         std::vector<std::pair<std::string, std::string>>{{"任务提示标题", "Task"},
                                                          {"任务开始提示", "Win [%d] levels to earn a gift."},
                                                          {"任务进度提示", "[%d] more wins to the gift"},
                                                          {"任务完成提示", "Task complete!"},
                                                          {"后续任务开始提示", "A new task: win [%d] more levels."},
                                                          {"广告倒计时", "Closes in [%d]"}}) {
      auto row = std::make_unique<StringsData>();
      row->mID = id++;
      row->mRefName = ref;
      row->mStrings = {text, text, text};
      StaticDataMgr::mInstance().mStringsDataMap.Add(std::move(row));
    }
  }

  // Puts a fake network in every slot of the live facade.
  std::shared_ptr<FakeAdMgr> FakeNetwork() {
    auto fake = std::make_shared<FakeAdMgr>();
    AdManager::mInstance->mCurAwardedAdMgr = AdManager::mInstance->mCurBannerAdMgr =
        AdManager::mInstance->mCurInterstitialMgr = fake;
    return fake;
  }

  std::tm now{};
};
