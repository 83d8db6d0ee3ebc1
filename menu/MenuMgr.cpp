#include "menu/MenuMgr.h"

#include "services/analytics/UmengMgr.h"

void MenuMgr::OnStart() {
  LogicStateMachine::OnStart();
  // Both changes run next frame in this order, so the browser is what shows.
  if (mReturnFromGame) {
    ChangeState("Level");
    mReturnFromGame = false;
  }
}

void MenuMgr::OnShown() { UmengMgr::PageBegin("Menu"); }

void MenuMgr::OnHidden() { UmengMgr::PageEnd("Menu"); }
