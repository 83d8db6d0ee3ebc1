/*
 * Opening the panel starts three routines side by side: one pays the gift, one plays the sound and
 * one runs the slider down to a close. The video button hides the slider, which ends the
 * countdown, so from then on the ad's outcome decides when the panel closes. OnCloseBtn acts only
 * on a visible panel, so a timer that ends after the panel has closed does nothing.
 */
#include "rewards/gifts/OpenGiftPanel.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/timing/Wait.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "rewards/ads/AdManager.h"
#include "rewards/gifts/RewardDice.h"
#include "services/progress/GlobalData.h"
#include "services/sound/SoundMgr.h"

std::function<void()> OpenGiftPanel::mActionWhenClose;

void OpenGiftPanel::OnShown() {
  if (m_WatchAdBtn) m_WatchAdBtn->SetInteractable(true);
  // Of the 99 possible values, 91 to 99 pass: a 1 in 11 chance of a gift of two.
  if (RewardDice::Roll(1, 99) > 90) mAddTipCount = 2;
  if (m_ItemCount) m_ItemCount->mText = "*" + std::to_string(mAddTipCount);
  if (m_TimeCountDown) {
    m_TimeCountDown->GetObject()->Show();
    m_TimeCountDown->SetValue(1);
  }
  StartRoutine(PayDefaultItem());
  StartRoutine(PlayOpenSfx());
  StartRoutine(TimeCountingDown());
}

Engine::Routine OpenGiftPanel::PayDefaultItem() {
  co_await Engine::WaitForSeconds(1.5);
  // A panel that is hidden when the wait ends pays nothing.
  if (GetObject()->IsShownInHierarchy()) GlobalData::AddTipItem(mAddTipCount, GlobalData::EItemSource::GameResult);
}

Engine::Routine OpenGiftPanel::PlayOpenSfx() {
  co_await Engine::WaitForSeconds(0.5);
  SoundMgr::PlaySoundEffect("OpenBox", 1.0f);
}

Engine::Routine OpenGiftPanel::TimeCountingDown() {
  co_await Engine::WaitForSeconds(1.5);
  while (m_TimeCountDown && m_TimeCountDown->GetObject()->IsShownInHierarchy()) {
    // The value falls from 1 to 0 whatever the frame rate: with 15 s, a frame of 0.03 s takes off
    // 0.002.
    m_TimeCountDown->SetValue(m_TimeCountDown->GetValue() - Engine::Time::DeltaTime() / mCountDownTime);
    if (m_TimeCountDown->GetValue() <= 0) {
      OnCloseBtn();
      co_return;
    }
    co_await Engine::WaitForNextFrame();
  }
}

void OpenGiftPanel::OnPlayAdBtn() {
  if (m_WatchAdBtn) m_WatchAdBtn->SetInteractable(false);
  if (m_TimeCountDown) m_TimeCountDown->GetObject()->Hide();
  // The panel may be gone when the ad ends, so both callbacks test this reference first.
  auto self = GetRef();
  AdManager::ShowAwardedAd(
      [self, this] {
        if (self) OnWatched();
      },
      [self, this] {
        if (self && GetObject()->IsShownInHierarchy()) StartRoutine(CloseAfter(1.5f));
      },
      false);
}

void OpenGiftPanel::OnWatched() {
  // The text shows both payments together, while the next line pays just the second: for a count
  // of 2 it reads *4, 2 from PayDefaultItem and 2 from here.
  if (m_ItemCount) m_ItemCount->mText = "*" + std::to_string(mAddTipCount * 2);
  GlobalData::AddTipItem(mAddTipCount, GlobalData::EItemSource::WatchAd);
  if (GetObject()->IsShownInHierarchy()) StartRoutine(PlayDoubleSoundEffect());
}

Engine::Routine OpenGiftPanel::PlayDoubleSoundEffect() {
  co_await Engine::WaitForSeconds(0.8);
  SoundMgr::PlaySoundEffect("Double", 1.0f);
  co_await Engine::WaitForSeconds(1.5);
  OnCloseBtn();
}

Engine::Routine OpenGiftPanel::CloseAfter(float seconds) {
  co_await Engine::WaitForSeconds(seconds);
  OnCloseBtn();
}

void OpenGiftPanel::OnCloseBtn() {
  if (!GetObject()->IsShownInHierarchy()) return;
  if (mActionWhenClose) mActionWhenClose();
  GetObject()->Hide();
}
