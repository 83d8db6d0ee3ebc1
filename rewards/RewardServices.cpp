#include "rewards/RewardServices.h"

#include "engine/core/Object.h"
#include "rewards/OnlineTimeRewardPrefab.h"
#include "rewards/TimeMgr.h"

void RewardServices::Install(Engine::Object& globalObjs) {
  globalObjs.AddComponent<TimeMgr>();
  OnlineTimeRewardPrefab::Create(&globalObjs);
}
