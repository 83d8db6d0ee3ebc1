/*
 * Counts wins towards a gift and reports each step as a tip. StartTask arms the single instance,
 * OnNewLevelPassed advances the counter, and the tenth win hangs GiveGift on its tip; GiveGift
 * then sets the counter back to 0. The static entry points do nothing until CreateInstance has
 * made the object, and wins before StartTask are not counted.
 */
#include "rewards/gifts/PassLevelRewardMgr.h"

#include <algorithm>

#include "data/catalogue/LevelCategoryPackMgr.h"
#include "data/tables/StringMgr.h"
#include "data/tables/TipText.h"
#include "engine/core/Object.h"
#include "rewards/gifts/RewardDice.h"
#include "services/progress/GlobalData.h"
#include "services/tips/GameTipMgr.h"

PassLevelRewardMgr* PassLevelRewardMgr::mInstance = nullptr;

void PassLevelRewardMgr::CreateInstance() {
  if (mInstance) return;
  Engine::Object* object = Engine::Object::Create("PassLevelRewardMgr");
  object->KeepAlive();
  object->AddComponent<PassLevelRewardMgr>();
}

void PassLevelRewardMgr::OnCreated() { mInstance = this; }

void PassLevelRewardMgr::OnDestroyed() {
  if (mInstance == this) mInstance = nullptr;
}

void PassLevelRewardMgr::StartTask() {
  if (!mInstance || mInstance->mTaskStarted) return;
  mInstance->mTaskStarted = true;
  mInstance->mTaskCounter = 0;
  GameTipMgr::AddTextIconTip(StringMgr::Get("任务提示标题"), TipText::Get("任务开始提示", mTaskMaxCount), "panda");
}

void PassLevelRewardMgr::OnNewLevelPassed() {
  if (!mInstance || !mInstance->mTaskStarted) return;
  const int k = ++mInstance->mTaskCounter;
  // The bar moves from the last share to the new one: the third win runs from 0.2 to 0.3.
  const float from = static_cast<float>(k - 1) / mTaskMaxCount, to = static_cast<float>(k) / mTaskMaxCount;
  if (k >= mTaskMaxCount) {
    // The callback runs later, so it goes through a reference in case the manager has been
    // destroyed.
    Engine::Ref<Engine::Component> self = mInstance->GetRef();
    GameTipMgr::AddProgressTip(StringMgr::Get("任务完成提示"), from, to, "giftbox", [self] {
      if (auto* manager = static_cast<PassLevelRewardMgr*>(self.Get())) manager->GiveGift();
    });
  } else {
    GameTipMgr::AddProgressTip(TipText::Get("任务进度提示", std::max(0, mTaskMaxCount - k)), from, to, "giftbox");
  }
}

void PassLevelRewardMgr::GiveGift() {
  // Values 51 to 99, 49 in 100, give hint items; the other 51 give a star.
  if (RewardDice::Roll(0, 99) > 50) {
    GlobalData::AddTipItem(2, GlobalData::EItemSource::Default);
  } else {
    LevelCategoryPackMgr::AddExtraStars(1);
  }
  mTaskCounter = 0;
  GameTipMgr::AddTextIconTip(StringMgr::Get("任务提示标题"), TipText::Get("后续任务开始提示", mTaskMaxCount), "panda");
}
