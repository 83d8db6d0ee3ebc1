/*
 * Carries a tip through its time on screen. Showing the panel parks it, ShowAnimation then moves
 * it frame by frame as a coroutine, and hiding it drops the tip. The panel must hold its tip in
 * mTip before the slide ends, since FinishTipAndHide reads it there. A tap just sets mClicked,
 * which the coroutine polls.
 */
#include "services/tips/TipPanelBase.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/timing/Wait.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

void TipPanelBase::OnCreated() {
  // The designed position has to be read before OnShown moves the panel away from it.
  if (auto* rect = GetComponent<Engine::RectTransform>()) mRestY = rect->mAnchoredPosition.y;
  if (auto* button = GetComponent<Engine::Button>()) mClick = button->onClick.Connect([this] { OnTipPanelClicked(); });
}

void TipPanelBase::OnShown() { SetHeight(mRestY + 2 * HalfHeight()); }

void TipPanelBase::OnHidden() { mTip.reset(); }

float TipPanelBase::HalfHeight() const {
  const auto* rect = GetComponent<Engine::RectTransform>();
  return rect ? rect->GetCanvasRect().height * 0.5f : 0.0f;
}

void TipPanelBase::SetHeight(float y) {
  if (auto* rect = GetComponent<Engine::RectTransform>()) rect->mAnchoredPosition.y = y;
}

void TipPanelBase::PlayShowAnimation(float stayTime, std::function<void()> comeOutFinishedAction,
                                     std::function<void()> goAwayFinishAction) {
  StartRoutine(ShowAnimation(stayTime, std::move(comeOutFinishedAction), std::move(goAwayFinishAction)));
}

Engine::Routine TipPanelBase::ShowAnimation(float stayTime, std::function<void()> comeOut,
                                            std::function<void()> goAway) {
  // Cleared here and not when the stay begins, so a tap during the slide in also counts and ends
  // the stay at once.
  mClicked = false;
  // For a panel 100 high, h is 50: it starts at 55, rests at -90 and leaves until it reaches 50.
  const float h = HalfHeight();
  const float rest = -1.8f * h;
  float y = h + 5;
  SetHeight(y);
  while (y > rest) {
    co_await Engine::WaitForNextFrame();
    y -= kSlideSpeed * Engine::Time::DeltaTime();
    // The last step may overshoot, so the height is held at the resting place.
    SetHeight(y > rest ? y : rest);
  }
  if (comeOut) comeOut();

  float stayed = 0;
  while (stayed < stayTime && !mClicked) {
    co_await Engine::WaitForNextFrame();
    stayed += Engine::Time::DeltaTime();
  }

  y = rest;
  while (y < h) {
    co_await Engine::WaitForNextFrame();
    y += kSlideSpeed * Engine::Time::DeltaTime();
    SetHeight(y);
  }
  if (goAway) goAway();
}

void TipPanelBase::FinishTipAndHide() {
  // A copy: hiding forgets the tip, and the action may queue the next one.
  std::function<void()> action = mTip ? mTip->mFinishAction : nullptr;
  if (action) action();
  GetObject()->Hide();
}

void TipPanelBase::RefuseTip(std::unique_ptr<TipBase> tip, const char* panelName) {
  if (!tip) return;
  Engine::Log::Error(std::string(panelName) + ".SetTip : wrong tip type:" + std::to_string(static_cast<int>(tip->mType)));
  // The action still runs, so whoever waits for the tip to finish goes on; the tip itself is
  // destroyed on return.
  if (tip->mFinishAction) tip->mFinishAction();
}
