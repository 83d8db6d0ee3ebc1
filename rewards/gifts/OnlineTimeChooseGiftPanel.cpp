/*
 * Keeps the gift boxes locked while the manager's countdown runs, checking it twice a second, and
 * plays the opening of the box the player picks. A click on an unlocked box sets mOpening and
 * starts a routine that hides the other boxes, moves the picked one to the middle and swaps this
 * panel for the gift panel. mOpening is cleared when the panel is next shown, and the same step
 * puts back the boxes that the routine moved, scaled and hid.
 */
#include "rewards/gifts/OnlineTimeChooseGiftPanel.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Tween.h"
#include "engine/timing/Wait.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "rewards/gifts/OnlineTimeGetGiftPanel.h"
#include "rewards/gifts/OnlineTimeRewardMgr.h"
#include "rewards/common/PanelSlide.h"
#include "services/helpers/H.h"
#include "services/sound/SoundMgr.h"

namespace {

Engine::RectTransform* RectOf(const Engine::Component* component) {
  return component ? component->GetComponent<Engine::RectTransform>() : nullptr;
}

}  // namespace

void OnlineTimeChooseGiftPanel::OnCreated() {
  // Each handler keeps its own copy of the index, so the list must not be reordered after this
  // point.
  for (size_t i = 0; i < m_GiftboxList.size(); ++i) {
    mClicks.push_back(m_GiftboxList[i]->onClick.Connect([this, i] { OnGiftboxClicked(static_cast<int>(i)); }));
  }
  if (auto* rect = RectOf(this)) {
    mInitPos = rect->mAnchoredPosition;
    mInitPosKnown = true;
  }
}

void OnlineTimeChooseGiftPanel::OnShown() {
  SoundMgr::PlaySoundEffect("SwitchPage", 1.0f);
  if (m_OpenGiftGlow) m_OpenGiftGlow->Hide();
  mOpening = false;
  // The first showing records where the boxes rest, before a routine could move one. Later
  // showings restore those places, since an opened box was left at x 0 and 1.4 times its size.
  if (mGiftboxInitPosList.empty()) {
    for (Engine::Button* box : m_GiftboxList) mGiftboxInitPosList.push_back(RectOf(box)->mAnchoredPosition);
  } else {
    for (size_t i = 0; i < m_GiftboxList.size() && i < mGiftboxInitPosList.size(); ++i) {
      Engine::Object* box = m_GiftboxList[i]->GetObject();
      Engine::Tween::KillAll(box);
      RectOf(m_GiftboxList[i])->mAnchoredPosition = mGiftboxInitPosList[i];
      box->SetLocalScale(Engine::Vector3::One());
      box->Show();
    }
  }
  mTimeFlies = 10;
  UpdateTimeState();
  if (mInitPosKnown) PlayShowAnimation();
}

void OnlineTimeChooseGiftPanel::PlayShowAnimation() { PanelSlide::DropIn(RectOf(this), mInitPos); }

void OnlineTimeChooseGiftPanel::PlayCloseAnimation(float animTime) {
  PanelSlide::RiseOut(RectOf(this), mInitPos, animTime);
}

void OnlineTimeChooseGiftPanel::OnUpdate() {
  mTimeFlies += Engine::Time::DeltaTime();
  if (mTimeFlies < 0.5f) return;
  mTimeFlies = 0;
  UpdateTimeState();
}

void OnlineTimeChooseGiftPanel::UpdateTimeState() {
  const float countDown = OnlineTimeRewardMgr::NextRewardCountDownTime();
  const bool ready = countDown <= 0;
  if (m_CDTime) {
    // The cast drops the fraction, so 59.9 seconds is passed on as 59. A countdown slightly below
    // zero never shows, because the text is hidden once a gift is ready.
    m_CDTime->mText = H::GetTimeString(static_cast<int>(countDown));
    m_CDTime->GetObject()->SetShown(!ready);
  }
  // Once a box is picked the invitation is answered.
  if (m_ChooseText) m_ChooseText->SetShown(ready && !mOpening);
  for (Engine::Button* box : m_GiftboxList) box->SetInteractable(ready && !mOpening);
}

void OnlineTimeChooseGiftPanel::OnGiftboxClicked(int idx) {
  if (idx < 0 || idx >= static_cast<int>(m_GiftboxList.size()) || mOpening) return;
  mOpening = true;
  // Locks the boxes in the same frame instead of at the next half-second check.
  UpdateTimeState();
  StartRoutine(OpenGiftbox(idx));
}

Engine::Routine OnlineTimeChooseGiftPanel::OpenGiftbox(int idx) {
  for (int i = 0; i < static_cast<int>(m_GiftboxList.size()); ++i) {
    if (i != idx) m_GiftboxList[i]->GetObject()->Hide();
  }
  Engine::Object* box = m_GiftboxList[idx]->GetObject();
  auto* rect = RectOf(m_GiftboxList[idx]);
  // A bounce: up to 1.7 times its size, then back to 1.4.
  float scale = 1;
  while (scale < 1.7f) {
    // The step depends on the frame time: at 60 frames a second it is about 0.13, so growing takes
    // six frames. The clamp makes the loop end exactly on 1.7.
    scale = std::min(1.7f, scale + 8 * Engine::Time::DeltaTime());
    box->SetLocalScale({scale, scale, 1});
    co_await Engine::WaitForNextFrame();
  }
  while (scale > 1.4f) {
    scale = std::max(1.4f, scale - 8 * Engine::Time::DeltaTime());
    box->SetLocalScale({scale, scale, 1});
    co_await Engine::WaitForNextFrame();
  }
  co_await Engine::WaitForSeconds(0.1);
  if (std::abs(rect->mAnchoredPosition.x) > 0.1f) {
    const float direction = rect->mAnchoredPosition.x > 0 ? -1.0f : 1.0f;
    // A box at x -170 gets direction 1 and moves until x reaches or passes 0, about 0.19 seconds
    // at 900 units a second. The overshoot of the last step is removed by setting x to 0.
    while (rect->mAnchoredPosition.x * direction < 0) {
      rect->mAnchoredPosition.x += direction * 900 * Engine::Time::DeltaTime();
      co_await Engine::WaitForNextFrame();
    }
    rect->mAnchoredPosition.x = 0;
    co_await Engine::WaitForSeconds(0.1);
  } else {
    co_await Engine::WaitForSeconds(0.1);
  }
  if (m_OpenGiftGlow) m_OpenGiftGlow->Show();
  co_await Engine::WaitForSeconds(0.3);
  if (m_GetItemPanel) m_GetItemPanel->GetObject()->Show();
  co_await Engine::WaitForNextFrame();
  GetObject()->Hide();
}
