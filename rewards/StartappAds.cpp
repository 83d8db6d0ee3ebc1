/*
 * Shows a bottom banner when the component starts and an interstitial on request, and does nothing
 * when the network has no client.
 */
#include "rewards/StartappAds.h"

#include "rewards/IAdNetworkClient.h"

namespace {

IAdNetworkClient* Client() { return AdNetworkClients::Get(AdNetworkClients::sStartapp, "StartappAds"); }

}  // namespace

void StartappAds::OnStart() {
  if (IAdNetworkClient* client = Client()) client->ShowBannerAtBottom();
}

void StartappAds::IntAds() {
  IAdNetworkClient* client = Client();
  if (!client) return;
  client->ShowInterstitial();
  // Loads after showing, so this request serves a later call.
  client->LoadInterstitial("", {}, {}, {});
}
