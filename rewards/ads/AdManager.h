#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/platform/MainThreadQueue.h"

class IAdMgr;

// The one door to advertising: whether a rewarded video is ready, showing
// one, banners and interstitials, the daily count of rewarded videos and
// the switch that turns advertising off after a purchase. Networks report
// back on any thread; what they report runs in the next frame on the main
// thread. With no network in its slots (this build's default) every video
// offer stays disabled and every show does nothing.
class AdManager : public Engine::Component {
 public:
  static constexpr int kMaxAwardedAdsPerDay = 30;

  static AdManager* mInstance;

  std::shared_ptr<IAdMgr> mCurBannerAdMgr;
  std::shared_ptr<IAdMgr> mCurAwardedAdMgr;
  std::shared_ptr<IAdMgr> mCurInterstitialMgr;
  int mAwardedAdShowCountToday = 0;
  std::tm mLastShowAwardedAdDate{};
  bool mAdIsOff = false;
  std::shared_ptr<Engine::MainThreadQueue> mActionsWillRunInMainThread = std::make_shared<Engine::MainThreadQueue>();

  // The local date and time; tests put a fixed clock in place (null: the system's).
  static std::function<std::tm()> sLocalNow;
  static std::tm LocalNow();
  // Whether the demo network fills the slots of managers created from now on
  // (the setting SHUNT_ADS=demo or the game's --ads demo).
  static bool sUseDemoAds;
  static bool DemoAdsFromEnvironment();

  static bool IsAwardedAdValid();
  // Neither action runs without a manager or a video slot.
  static void ShowAwardedAd(std::function<void()> finishAction, std::function<void()> cancelAction,
                            bool updateShowAdCount);
  static void ShowBanner();
  static void CloseBanner();
  static void ShowInterstitial(std::function<void()> onCloseAction);
  static void CloseInterstitial();
  static void SetAdOff();
  static bool CanShowAwardedAdToday();
  static int GetShowAwardedAdLeftCount();
  void RunInMainThread(std::function<void()> action);

  // "LastShowAwardedAdDate" holds the local date and time as the decimal
  // digits YYYYMMDDhhmmss; 0 is no date (read as 1 January 2000).
  static int64_t EncodeDate(const std::tm& date);
  static std::tm DecodeDate(int64_t value);

  // Makes a kept-alive object "AdManager" with a manager unless one exists.
  static void CreateInstance();

 protected:
  void OnCreated() override;
  void OnShown() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnHidden() override;

 private:
  void UpdateShowCount();
};
