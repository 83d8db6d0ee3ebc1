#pragma once

#include <atomic>
#include <string>

#include "engine/core/Component.h"

// The first network's interstitials, one instance kept across scenes. While
// an advertisement is fetched, its child (a waiting overlay) is shown, for
// at most 3 seconds.
class FacebookAdManager : public Engine::Component {
 public:
  static FacebookAdManager* mInstance;

  std::string interstitialId;
  bool interstitialAd = false;  // an advertisement was requested and not disposed of
  std::atomic<bool> isLoaded = false;
  float time = 0;

  static void ShowInterstitial();

 protected:
  void OnCreated() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroyed() override;

 private:
  void RequestAndShow();
  void ShowOverlay(bool show);
  bool mWaiting = false;
  bool mShowWhenLoaded = false;
};
