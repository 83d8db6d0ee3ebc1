/*
 * Shows a banner at start and an interstitial on request, doing nothing when there is no client.
 */
#include "rewards/ads/StartappAds.h"

#include "rewards/ads/IAdNetworkClient.h"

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
  // Requested after showing, so this load serves a later call; the empty callbacks ignore its
  // outcome.
  client->LoadInterstitial("", {}, {}, {});
}
