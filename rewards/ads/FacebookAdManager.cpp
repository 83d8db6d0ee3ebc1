/*
 * Fetches a full-screen advertisement and shows it from the frame update once it has loaded. The
 * network's callbacks may come on another thread, so the load callback only sets the atomic
 * isLoaded, which OnUpdate consumes, while the error and close callbacks post their work to the
 * main thread queue. OnUpdate also runs the clock that ends the waiting overlay.
 */
#include "rewards/ads/FacebookAdManager.h"

#include "engine/platform/MainThreadQueue.h"
#include "engine/core/Object.h"
#include "engine/platform/Platform.h"
#include "engine/core/Time.h"
#include "rewards/AdSettings.h"
#include "rewards/ads/IAdNetworkClient.h"

FacebookAdManager* FacebookAdManager::mInstance = nullptr;

namespace {

IAdNetworkClient* Client() { return AdNetworkClients::Get(AdNetworkClients::sFacebook, "FacebookAdManager"); }

}  // namespace

void FacebookAdManager::OnCreated() {
  // A second instance destroys itself and leaves mInstance alone. OnDestroyed compares before
  // clearing for the same reason: the end of the duplicate must not drop the pointer to the first
  // one.
  if (mInstance && mInstance != this) {
    Engine::Object::Destroy(GetObject());
    return;
  }
  mInstance = this;
  GetObject()->KeepAlive();
  if (interstitialId.empty()) interstitialId = AdSettings::kFacebookInterstitialId;
  ShowOverlay(false);
}

void FacebookAdManager::OnDestroyed() {
  if (mInstance == this) mInstance = nullptr;
}

void FacebookAdManager::OnStart() {
  if (IAdNetworkClient* client = Client()) client->AddTestDevice(AdSettings::kFacebookTestDevice);
}

void FacebookAdManager::ShowInterstitial() {
  if (mInstance) mInstance->RequestAndShow();
}

void FacebookAdManager::RequestAndShow() {
  IAdNetworkClient* client = Client();
  if (!client || !Engine::Platform::Current()->IsInternetReachable()) return;
  time = 0;
  mWaiting = true;
  mShowWhenLoaded = true;
  ShowOverlay(true);
  interstitialAd = true;
  auto self = GetRef();
  client->LoadInterstitial(
      interstitialId, [this] { isLoaded = true; },
      [self, this](const std::string&) {
        Engine::MainThreadQueue::Shared().Post([self, this] {
          // The task runs later, when the component may already be destroyed, so the reference is
          // tested first.
          if (!self) return;
          mWaiting = false;
          ShowOverlay(false);
        });
      },
      [self, this] {
        Engine::MainThreadQueue::Shared().Post([self, this] {
          if (!self) return;
          if (IAdNetworkClient* c = Client()) c->DisposeInterstitial();
          interstitialAd = false;
        });
      });
}

void FacebookAdManager::OnUpdate() {
  time += Engine::Time::DeltaTime();
  // Reads and clears the flag in one step, so one report of a load is handled once.
  if (isLoaded.exchange(false)) {
    mWaiting = false;
    ShowOverlay(false);
    if (mShowWhenLoaded) {
      mShowWhenLoaded = false;
      if (IAdNetworkClient* client = Client()) client->ShowInterstitial();
    }
    return;
  }
  if (mWaiting && time > 3) {
    // Stop making the player wait; a later load still shows the advertisement.
    mWaiting = false;
    ShowOverlay(false);
  }
}

void FacebookAdManager::ShowOverlay(bool show) {
  if (Engine::Object* overlay = GetObject()->GetChild(0)) overlay->SetShown(show);
}
