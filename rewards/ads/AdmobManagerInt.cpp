/*
 * Requests one interstitial when the component starts and shows it when ShowAd finds it loaded.
 * Showing does not request another.
 */
#include "rewards/ads/AdmobManagerInt.h"

#include "engine/core/Object.h"
#include "engine/platform/Platform.h"
#include "rewards/AdSettings.h"
#include "rewards/ads/IAdNetworkClient.h"

AdmobManagerInt* AdmobManagerInt::mInstance = nullptr;

namespace {

IAdNetworkClient* Client() { return AdNetworkClients::Get(AdNetworkClients::sAdmob, "AdmobManagerInt"); }

}  // namespace

void AdmobManagerInt::OnCreated() {
  // The first instance stays in charge. A later one destroys its whole object, including other
  // components on it.
  if (mInstance && mInstance != this) {
    Engine::Object::Destroy(GetObject());
    return;
  }
  mInstance = this;
  GetObject()->KeepAlive();
  // A unit id set beforehand is kept.
  if (unitId.empty()) unitId = AdSettings::kAdmobInterstitialUnit;
}

void AdmobManagerInt::OnDestroyed() {
  if (mInstance == this) mInstance = nullptr;
}

void AdmobManagerInt::OnStart() {
  IAdNetworkClient* client = Client();
  if (!client || !Engine::Platform::Current()->IsInternetReachable()) return;
  client->LoadInterstitial(unitId, {}, {}, {});
  mRequested = true;
}

void AdmobManagerInt::ShowAd() {
  // mRequested stays false if there was no client or connection at the start, and ShowAd then does
  // nothing even if a connection comes later.
  if (!mInstance || !mInstance->mRequested) return;
  IAdNetworkClient* client = Client();
  if (client && Engine::Platform::Current()->IsInternetReachable() && client->IsInterstitialLoaded()) {
    client->ShowInterstitial();
  }
}
