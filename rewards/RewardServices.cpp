/*
 * Puts the reward and advertising components in place, in one of two ways. Install builds the full
 * set on the object it is given. EnsureInstalled adds a smaller set and looks for an existing
 * effect creator, screenshot saver and gain-effect manager before making its own. Both register
 * the effect prefabs before a creator is added.
 */
#include "rewards/RewardServices.h"

#include "data/tables/VersionInfo.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "rewards/ads/AdManager.h"
#include "rewards/ads/AdNetworks.h"
#include "rewards/common/GetItemEffectMgr.h"
#include "rewards/gifts/OnlineTimeRewardPrefab.h"
#include "rewards/gifts/PassLevelRewardMgr.h"
#include "rewards/shop/ShopPrefab.h"
#include "rewards/shop/StoreSettings.h"
#include "rewards/common/TimeMgr.h"
#include "rewards/common/RewardArt.h"
#include "rewards/ads/WatchAdDialog.h"
#include "engine/render/SpriteLibrary.h"
#include "services/scene/effects/EffectCreator.h"
#include "services/scene/effects/SceneEffects.h"
#include "services/scene/controls/ScreenCapture.h"

namespace {

// Both ways of installing fill the effect list here, so a pair added to it is available in either.
// Each pair is the effect's short name and its prefab path.
void AddEffectCreator(Engine::Object& object) {
  auto* creator = object.AddComponent<EffectCreator>();
  creator->m_Effects = {{"Win", "Effects/Win"}, {"StarGlow", "Effects/StarGlow"}};
}

}  // namespace

void RewardServices::Install(Engine::Object& globalObjs) {
  // The demo store stands in for a store of the purchase channel.
  if (StoreSettings::IsDemo()) VersionInfo::mCurChannel = VersionInfo::EChannel::AppStore;
  globalObjs.AddComponent<TimeMgr>();
  OnlineTimeRewardPrefab::Create(&globalObjs);
  // The channel has already been switched above for the demo store, so the store is created with
  // that channel in force.
  ShopPrefab::CreateStore(&globalObjs, StoreSettings::IsDemo());
  SceneEffects::RegisterPrefabs();
  globalObjs.AddComponent<AdManager>();
  globalObjs.AddComponent<PassLevelRewardMgr>();
  AddEffectCreator(globalObjs);
  globalObjs.AddComponent<ScreenCapture>();
  GetItemEffectMgr::Install(Engine::Object::Create("GetItemEffectMgr", &globalObjs));
  RewardArt::PaintAll(Engine::SpriteLibrary::Shared());
  WatchAdDialog::CreateDialog();
  AdNetworks::InstallLongLived(globalObjs);
}

void RewardServices::EnsureInstalled() {
  SceneEffects::RegisterPrefabs();
  // Needs a current world, which runs AddMissing.
  Engine::World::Current()->Construct(AddMissing);
}

void RewardServices::AddMissing() {
  AdManager::CreateInstance();
  PassLevelRewardMgr::CreateInstance();
  // An existing creator is left as it is. A new one gets its own object, kept alive because there
  // is no global object here to carry it.
  if (!Engine::Object::FindObjectOfType<EffectCreator>()) {
    Engine::Object* object = Engine::Object::Create("EffectCreator");
    object->KeepAlive();
    AddEffectCreator(*object);
  }
  if (!Engine::Object::FindObjectOfType<ScreenCapture>()) {
    Engine::Object* object = Engine::Object::Create("ScreenCapture");
    object->KeepAlive();
    object->AddComponent<ScreenCapture>();
  }
  if (!Engine::Object::FindObjectOfType<GetItemEffectMgr>()) GetItemEffectMgr::Create();
}
