/*
 * Requests a banner at creation and shows it when the load callback arrives, going through the
 * main thread queue because that callback may come on any thread. Without a client nothing is
 * requested.
 */
#include "rewards/ads/FacebookBaner.h"

#include "engine/platform/MainThreadQueue.h"
#include "rewards/AdSettings.h"
#include "rewards/ads/IAdNetworkClient.h"

namespace {

IAdNetworkClient* Client() { return AdNetworkClients::Get(AdNetworkClients::sFacebook, "FacebookBaner"); }

}  // namespace

void FacebookBaner::OnCreated() {
  IAdNetworkClient* client = Client();
  if (!client) return;
  if (placementId.empty()) placementId = AdSettings::kFacebookBannerId;
  client->Initialize("", false);
  auto self = GetRef();
  client->LoadBanner(
      placementId, 50,
      [self, this] {
        Engine::MainThreadQueue::Shared().Post([self, this] {
          if (!self) return;
          mLoaded = true;
          if (IAdNetworkClient* c = Client()) c->ShowBannerAtBottom();
        });
      },
      [](const std::string&) {});
}

void FacebookBaner::OnDestroyed() {
  // Reads the slot directly instead of through Get, so tearing down does not log a missing client.
  if (IAdNetworkClient* client = AdNetworkClients::sFacebook.get()) client->DisposeBanner();
}
