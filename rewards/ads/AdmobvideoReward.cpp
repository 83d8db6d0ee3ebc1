/*
 * Requests a rewarded video at the start and plays it when ShowRewardAdd is called, provided there
 * is an instance, a client, a connection and a loaded video. The instance created last answers the
 * static call.
 */
#include "rewards/ads/AdmobvideoReward.h"

#include "engine/platform/Platform.h"
#include "engine/log/Log.h"
#include "rewards/AdSettings.h"
#include "rewards/ads/IAdNetworkClient.h"

AdmobvideoReward* AdmobvideoReward::Instance = nullptr;

namespace {

IAdNetworkClient* Client() { return AdNetworkClients::Get(AdNetworkClients::sAdmob, "AdmobvideoReward"); }

}  // namespace

void AdmobvideoReward::OnCreated() {
  Instance = this;
  if (unitId.empty()) unitId = AdSettings::kAdmobRewardedUnit;
}

void AdmobvideoReward::OnDestroyed() {
  // Destroying an older instance leaves a newer one reachable.
  if (Instance == this) Instance = nullptr;
}

void AdmobvideoReward::OnStart() {
  // The connection is not checked here, only before showing.
  if (IAdNetworkClient* client = Client()) client->LoadRewardedVideo(unitId);
}

void AdmobvideoReward::ShowRewardAdd() {
  if (!Instance) return;
  IAdNetworkClient* client = Client();
  if (!client || !Engine::Platform::Current()->IsInternetReachable() || !client->IsRewardedVideoLoaded()) return;
  client->ShowRewardedVideo([](const std::string& event) { Engine::Log::Info("AdmobvideoReward: " + event); });
}
