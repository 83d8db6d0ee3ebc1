#pragma once

#include <functional>
#include <memory>
#include <string>

// The client library of one advertising network, as the wrapper components
// use it. A platform build that links a network provides one; this build
// has none, so every wrapper finds its slot empty. Callbacks may come on
// any thread.
class IAdNetworkClient {
 public:
  enum class EShowResult { Failed, Skipped, Finished };
  using Callback = std::function<void()>;
  using ErrorCallback = std::function<void(const std::string& error)>;

  virtual ~IAdNetworkClient() = default;
  virtual void Initialize(const std::string& appId, bool testMode) = 0;
  virtual void AddTestDevice(const std::string& deviceId) = 0;
  virtual void LoadBanner(const std::string& placementId, int height, Callback onLoaded, ErrorCallback onError) = 0;
  virtual void ShowBannerAtBottom() = 0;
  virtual void DisposeBanner() = 0;
  virtual void LoadInterstitial(const std::string& unitId, Callback onLoaded, ErrorCallback onError,
                                Callback onClosed) = 0;
  virtual bool IsInterstitialLoaded() = 0;
  virtual void ShowInterstitial() = 0;
  virtual void DisposeInterstitial() = 0;
  virtual void LoadRewardedVideo(const std::string& unitId) = 0;
  virtual bool IsRewardedVideoLoaded() = 0;
  virtual void ShowRewardedVideo(std::function<void(const std::string& event)> onEvent) = 0;
  virtual void ShowPlacement(const std::string& placementId, std::function<void(EShowResult)> onResult) = 0;
};

// Where each wrapper finds its network's client, and the one information
// line a wrapper writes when it finds none.
class AdNetworkClients {
 public:
  static std::shared_ptr<IAdNetworkClient> sFacebook;
  static std::shared_ptr<IAdNetworkClient> sAdmob;
  static std::shared_ptr<IAdNetworkClient> sStartapp;
  static std::shared_ptr<IAdNetworkClient> sVideo;
  // The client, or null after logging (once per wrapper and process)
  // "<wrapper>: no advertising network client in this build".
  static IAdNetworkClient* Get(const std::shared_ptr<IAdNetworkClient>& slot, const char* wrapper);
  // Forgets which wrappers have logged (tests).
  static void ResetLogged();
};
