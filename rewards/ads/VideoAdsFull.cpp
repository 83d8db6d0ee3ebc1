/*
 * Keeps one instance alive across scenes to hold the network's ids, and shows a placement on
 * request. OnCreated fills in empty ids before OnStart passes the game id to the client. ShowAd
 * reads the placement from mInstance and does nothing without an instance or a client.
 */
#include "rewards/ads/VideoAdsFull.h"

#include "engine/core/Object.h"
#include "engine/log/Log.h"
#include "rewards/AdSettings.h"
#include "rewards/ads/IAdNetworkClient.h"

VideoAdsFull* VideoAdsFull::mInstance = nullptr;

namespace {

IAdNetworkClient* Client() { return AdNetworkClients::Get(AdNetworkClients::sVideo, "VideoAdsFull"); }

}  // namespace

void VideoAdsFull::OnCreated() {
  if (mInstance && mInstance != this) {
    Engine::Object::Destroy(GetObject());
    return;
  }
  mInstance = this;
  GetObject()->KeepAlive();
  if (gameId.empty()) gameId = AdSettings::kVideoGameId;
  if (placementId.empty()) placementId = AdSettings::kVideoPlacement;
}

void VideoAdsFull::OnDestroyed() {
  // A duplicate destroyed by OnCreated must not clear the pointer to the surviving instance.
  if (mInstance == this) mInstance = nullptr;
}

void VideoAdsFull::OnStart() {
  if (IAdNetworkClient* client = Client()) client->Initialize(gameId, testMode);
}

void VideoAdsFull::ShowAd() {
  if (!mInstance) return;
  IAdNetworkClient* client = Client();
  if (!client) return;
  // The callback captures nothing, so it does not need this component to be alive when the result
  // comes.
  client->ShowPlacement(mInstance->placementId, [](IAdNetworkClient::EShowResult result) {
    switch (result) {
      case IAdNetworkClient::EShowResult::Failed: Engine::Log::Info("VideoAdsFull: The ad failed to be shown."); break;
      case IAdNetworkClient::EShowResult::Skipped:
        Engine::Log::Info("VideoAdsFull: The ad was skipped before reaching the end.");
        break;
      case IAdNetworkClient::EShowResult::Finished:
        Engine::Log::Info("VideoAdsFull: The ad was successfully shown.");
        break;
    }
  });
}
