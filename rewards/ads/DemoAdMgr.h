#pragma once

#include <functional>

#include "engine/core/Ref.h"

namespace Engine {
class Object;
}
#include "rewards/ads/IAdMgr.h"

class DemoAdCard;

// Our own stand-in for an advertising network, so the reward flows can be
// played on the desktop: a banner strip and full-screen cards of the game's
// own art with a countdown and a close button. A rewarded "video" grants
// its reward once its countdown has run to the end; closing it earlier
// cancels. Nothing leaves the machine.
class DemoAdMgr : public IAdMgr {
 public:
  static constexpr float kInterstitialSeconds = 3.0f;
  static constexpr float kRewardedSeconds = 5.0f;

  void InitAd() override {}
  void ShowAwardedAd(std::function<void()> succAction, std::function<void()> failedAction) override;
  // Ready unless a card is on screen.
  bool IsAwardedAdValid() override;
  void ShowBanner() override;
  void CloseBanner() override;
  void ShowInterstitial(std::function<void()> onCloseAction) override;
  void CloseInterstitial() override;

 private:
  // The card's object while it is on screen (not closing).
  static DemoAdCard* Live(const Engine::Ref<Engine::Object>& object);
  Engine::Ref<Engine::Object> mCard;
  Engine::Ref<Engine::Object> mBanner;
};
