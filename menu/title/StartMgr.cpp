/*
 * Hands control from the logos to the next scene, with GotoNextScene passed as the logo player's
 * finishing action.
 */
#include "menu/title/StartMgr.h"

#include "engine/core/SceneManager.h"
#include "menu/title/LogoPlayer.h"
#include "rewards/ads/AdmobManagerInt.h"

void StartMgr::OnStart() { LogoPlayer::Play(&StartMgr::GotoNextScene); }

void StartMgr::GotoNextScene() {
  auto& scenes = Engine::SceneManager::Current();
  scenes.RequestLoad(scenes.IsRegistered("Award") ? "Award" : "Menu");
  AdmobManagerInt::ShowAd();
}
