#include "rewards/RewardServices.h"

#include "data/tables/VersionInfo.h"
#include "engine/core/Object.h"
#include "rewards/OnlineTimeRewardPrefab.h"
#include "rewards/ShopPrefab.h"
#include "rewards/StoreSettings.h"
#include "rewards/TimeMgr.h"

void RewardServices::Install(Engine::Object& globalObjs) {
  // The demo store stands in for a store of the purchase channel.
  if (StoreSettings::IsDemo()) VersionInfo::mCurChannel = VersionInfo::EChannel::AppStore;
  globalObjs.AddComponent<TimeMgr>();
  OnlineTimeRewardPrefab::Create(&globalObjs);
  ShopPrefab::CreateStore(&globalObjs, StoreSettings::IsDemo());
}
