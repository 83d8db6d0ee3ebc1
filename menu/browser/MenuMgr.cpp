/*
 * Starts the menu on the title or, after a game, on the level browser with the played level's
 * category noted for it. It also marks the menu's page for analytics and gives overlays the first
 * claim on Escape.
 */
#include "menu/browser/MenuMgr.h"

#include "data/catalogue/Category.h"
#include "data/catalogue/LevelCategoryPackMgr.h"
#include "engine/core/Object.h"
#include "menu/browser/MS_Level.h"
#include "services/progress/GlobalData.h"
#include "rewards/ads/DemoAdCard.h"
#include "rewards/shop/DemoStore.h"
#include "rewards/gifts/OnlineTimeRewardMgr.h"
#include "rewards/shop/ShopMgr.h"
#include "services/analytics/UmengMgr.h"

void MenuMgr::OnStart() {
  LogicStateMachine::OnStart();
  // Both changes run next frame in this order, so the browser is what shows.
  if (mReturnFromGame) {
    ChangeState("Level");
    // The flag is static and outlives the scene, so it is cleared here; otherwise the next menu
    // load would skip the title too.
    mReturnFromGame = false;
    const Category* played = LevelCategoryPackMgr::GetCategoryContainsLevel(GlobalData::sCurLevel);
    if (auto* level = GetObject()->GetComponentInChildren<MS_Level>(); level && played) {
      level->mReturnCategoryID = played->mCategoryID;
    }
  }
}

void MenuMgr::OnShown() { UmengMgr::PageBegin("Menu"); }

void MenuMgr::OnHidden() { UmengMgr::PageEnd("Menu"); }

bool MenuMgr::EscapeTakenByOverlay() {
  // The first match returns, so one press closes one overlay.
  if (DemoAdCard* card = DemoAdCard::FullScreenShown()) {
    card->Close();
    return true;
  }
  if (auto* store = Engine::Object::FindObjectOfType<DemoStore>(); store && !store->Pending().empty()) {
    store->OnCancelBtn();
    return true;
  }
  if (ShopMgr::mInstance && ShopMgr::mInstance->ShownVariant()) {
    ShopMgr::mInstance->OnReturnBtn();
    return true;
  }
  return OnlineTimeRewardMgr::IsPanelOpen();
}
