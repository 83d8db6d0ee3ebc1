/*
 * Holds the countdown to the next gift and the total play time, and passes control between the
 * floating button and the two panels. Both counters are loaded at the start, advanced by each
 * update and saved when the app loses focus. A tap on the button shows the box panel over the
 * mask; the box panel brings up the gift panel, which calls back here to restart the countdown and
 * close everything. The other classes reach this one through mInstance or the static readers.
 */
#include "rewards/gifts/OnlineTimeRewardMgr.h"

#include <cmath>

#include "data/preferences/CryptoPrefs.h"
#include "data/preferences/PrefsKeys.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Tween.h"
#include "engine/timing/Wait.h"
#include "engine/input/AppEvents.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "rewards/gifts/OnlineTimeChooseGiftPanel.h"
#include "rewards/gifts/OnlineTimeGetGiftPanel.h"
#include "rewards/gifts/OnlineTimeMainButton.h"
#include "services/events/EventMgr.h"
#include "services/helpers/UIAdapter.h"

OnlineTimeRewardMgr* OnlineTimeRewardMgr::mInstance = nullptr;

float OnlineTimeRewardMgr::NextRewardCountDownTime() {
  // The full interval as a fallback means that no gift looks ready while there is no manager.
  return mInstance ? mInstance->mNextRewardCountDownTime : TimeIntervalForReward;
}

double OnlineTimeRewardMgr::GetTotalOnlineTime() { return mInstance ? mInstance->mTotalOnlineTime : 0; }

bool OnlineTimeRewardMgr::IsPanelOpen() {
  // The mask stands for both panels: it is shown with the box panel and hidden together with them
  // in HidePanels.
  return mInstance && mInstance->m_BlackMask && mInstance->m_BlackMask->IsShownInHierarchy();
}

void OnlineTimeRewardMgr::OnCreated() {
  mInstance = this;
  if (m_CloseChooseGiftPanelBtn) {
    mCloseClick = m_CloseChooseGiftPanelBtn->onClick.Connect([this] { OnCloseChooseGiftPanelBtn(); });
  }
}

void OnlineTimeRewardMgr::OnStart() {
  mInstance = this;
  Load();
  if (m_MainButton) m_MainButton->GetObject()->Hide();
  HidePanels();
  mSceneLoaded = Engine::SceneManager::Current().SceneLoaded().Connect(
      [this](const std::string& name) { OnSceneLoaded(name); });
  mFocusChanged = Engine::AppEvents::FocusChanged().Connect([this](bool focused) {
    // Only losing focus saves. The write is flushed at once, since a mobile system may end an app
    // in the background without another call.
    if (focused) return;
    Save();
    CryptoPrefs::Save();
  });
  EventMgr::AddEventHandler("UpdateOnlineRewardBtnPos",
                            EventCallBack(this, &OnlineTimeRewardMgr::OnUpdateOnlineRewardBtnPos));
  mListening = true;
}

void OnlineTimeRewardMgr::OnUpdate() {
  const float dt = Engine::Time::DeltaTime();
  mTotalOnlineTime += dt;
  // The last step may end just below zero, for example 0.010 - 0.016 = -0.006, and the value then
  // stays there until a gift is taken. Readiness must therefore be tested with "0 or less", not
  // "equal to 0".
  if (mNextRewardCountDownTime > 0) mNextRewardCountDownTime -= dt;
}

void OnlineTimeRewardMgr::OnDestroyed() {
  // The handler is added in OnStart, so a manager destroyed before that has nothing to remove.
  if (mListening) {
    EventMgr::RemoveEventHandler("UpdateOnlineRewardBtnPos",
                                 EventCallBack(this, &OnlineTimeRewardMgr::OnUpdateOnlineRewardBtnPos));
  }
  // Leaves the pointer alone if another manager has taken it over.
  if (mInstance == this) mInstance = nullptr;
}

void OnlineTimeRewardMgr::Load() {
  mTotalOnlineTime = CryptoPrefs::GetDouble(PrefsKeys::kTotalOnlineTime, 0);
  mNextRewardCountDownTime = CryptoPrefs::GetFloat(PrefsKeys::kNextRewardCountDownTime, TimeIntervalForReward);
}

void OnlineTimeRewardMgr::Save() {
  CryptoPrefs::SetDouble(PrefsKeys::kTotalOnlineTime, mTotalOnlineTime);
  CryptoPrefs::SetFloat(PrefsKeys::kNextRewardCountDownTime, mNextRewardCountDownTime);
}

void OnlineTimeRewardMgr::ShowMainButton() {
  if (m_MainButton) m_MainButton->GetObject()->Show();
}

void OnlineTimeRewardMgr::StartNextTimeReward() { mNextRewardCountDownTime = TimeIntervalForReward; }

void OnlineTimeRewardMgr::OnSceneLoaded(const std::string& sceneName) {
  if (!m_MainButton) return;
  m_MainButton->GetObject()->SetShown(sceneName != "Start" && sceneName != "Award");
}

void OnlineTimeRewardMgr::OnUpdateOnlineRewardBtnPos(const std::any& param) {
  const std::string* where = EventMgr::TextOf(param);
  if (!where || !m_MainButton) return;
  float target = 0;
  if (*where == "MenuStart") {
    target = 45;
  } else if (*where == "MenuLevel") {
    target = 309;
  } else if (*where == "Game") {
    target = 324;
  } else {
    // An unknown name returns before the stop below, so a move already under way goes on.
    return;
  }
  // With a ratio of 1.2, the "Game" height of 324 becomes 270.
  target /= UIAdapter::ScreenRatioChangedValue();
  // Two moves running together would pull the button towards different heights.
  if (mButtonMove) StopRoutine(mButtonMove);
  mButtonMove = StartRoutine(MoveButtonTo(target));
}

Engine::Routine OnlineTimeRewardMgr::MoveButtonTo(float targetY) {
  auto* rect = m_MainButton->GetComponent<Engine::RectTransform>();
  if (!rect) co_return;
  if (std::abs(rect->mAnchoredPosition.y - targetY) > 1.0f) {
    const float direction = targetY > rect->mAnchoredPosition.y ? 1.0f : -1.0f;
    // The product stays positive until the target is reached or passed, whichever way the button
    // moves. From 45 to 309 takes about 0.38 seconds at 700 units a second, and the line after the
    // loop removes the overshoot.
    while ((targetY - rect->mAnchoredPosition.y) * direction > 0) {
      rect->mAnchoredPosition.y += direction * kButtonSpeed * Engine::Time::DeltaTime();
      co_await Engine::WaitForNextFrame();
    }
  }
  rect->mAnchoredPosition.y = targetY;
  mButtonMove = {};
}

void OnlineTimeRewardMgr::OnClickTimeRewardMainBtn() {
  if (m_MainButton) m_MainButton->GetObject()->Hide();
  if (m_ChooseGiftPanel) m_ChooseGiftPanel->GetObject()->Show();
  if (m_BlackMask) m_BlackMask->Show();
  if (m_GetItemPanel) m_GetItemPanel->GetObject()->Hide();
}

void OnlineTimeRewardMgr::OnCloseChooseGiftPanelBtn() {
  if (m_ChooseGiftPanel) m_ChooseGiftPanel->PlayCloseAnimation(0.25f);
  // The wait equals the length of the close animation; hiding the panel at once would cut the
  // slide off. The countdown is not touched, so a gift that was ready can still be opened later.
  EventMgr::DelayAction(
      [self = GetRef()] {
        auto* mgr = static_cast<OnlineTimeRewardMgr*>(self.Get());
        if (!mgr) return;
        mgr->ShowMainButton();
        mgr->HidePanels();
      },
      0.25f);
}

void OnlineTimeRewardMgr::OnCloseGetItemPanelBtn() {
  ShowMainButton();
  HidePanels();
}

void OnlineTimeRewardMgr::HidePanels() {
  if (m_ChooseGiftPanel) m_ChooseGiftPanel->GetObject()->Hide();
  if (m_GetItemPanel) m_GetItemPanel->GetObject()->Hide();
  if (m_BlackMask) m_BlackMask->Hide();
}
