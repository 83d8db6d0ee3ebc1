#pragma once

#include <functional>

// One advertising network behind the facade. Its callbacks may come on any
// thread; the facade brings them to the main thread.
class IAdMgr {
 public:
  virtual ~IAdMgr() = default;
  virtual void InitAd() = 0;
  virtual void ShowAwardedAd(std::function<void()> succAction, std::function<void()> failedAction) = 0;
  virtual bool IsAwardedAdValid() = 0;
  virtual void ShowBanner() = 0;
  virtual void CloseBanner() = 0;
  virtual void ShowInterstitial(std::function<void()> onCloseAction) = 0;
  virtual void CloseInterstitial() = 0;
};
