/*
 * Refreshes the floating button's countdown or open sign twice a second and tells a tap from a
 * drag. A press stores the pointer position and its offset from the button centre, both in screen
 * pixels. While the press lasts, OnUpdate polls the pointer and converts the wanted centre into
 * the parent's units; the release then decides whether the manager opens the gift boxes.
 */
#include "rewards/gifts/OnlineTimeMainButton.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "rewards/ads/FacebookAdManager.h"
#include "rewards/gifts/OnlineTimeRewardMgr.h"
#include "services/helpers/H.h"
#include "services/helpers/PluginUtil.h"

namespace {
float Distance(Engine::Vector2 a, Engine::Vector2 b) { return std::hypot(a.x - b.x, a.y - b.y); }
}  // namespace

// 10 is above the refresh interval, so the first update after showing refreshes at once.
void OnlineTimeMainButton::OnShown() { mTimeFlies = 10; }

void OnlineTimeMainButton::OnUpdate() {
  mTimeFlies += Engine::Time::DeltaTime();
  if (mTimeFlies >= kRefreshInterval) {
    mTimeFlies = 0;
    Refresh();
  }
  if (!mIsMouseDown) return;
  const Engine::Vector3 pointer = H::PointerPosition();
  const Engine::Vector2 at{pointer.x, pointer.y};
  if (Distance(at, mMouseDownScreenPos) <= kClickDistance) return;
  // The button follows the pointer up and down only: it stays on its edge.
  auto* rect = GetComponent<Engine::RectTransform>();
  const float perUnit = PixelsPerUnit();
  // The scale is 0 when there is no canvas, and the division below needs it positive.
  if (!rect || perUnit <= 0) return;
  const Engine::Vector2 centre = ParentCentreOnScreen();
  // The x comes from the press and the y from the current pointer. Pressed at y 500 with the
  // centre at 510, a pointer at 700 wants the centre at 710; with a parent centre of 400 and a
  // scale of 2, the anchored y is 155.
  const Engine::Vector2 screen{mMouseDownScreenPos.x + mMouseDownPosAndButtonPosDiffInWorld.x,
                               at.y + mMouseDownPosAndButtonPosDiffInWorld.y};
  rect->mAnchoredPosition = {(screen.x - centre.x) / perUnit, (screen.y - centre.y) / perUnit};
}

void OnlineTimeMainButton::Refresh() {
  const float countDown = OnlineTimeRewardMgr::NextRewardCountDownTime();
  const bool ready = countDown <= 0;
  if (m_TimeText) {
    m_TimeText->mText = H::GetTimeString(static_cast<int>(countDown));
    m_TimeText->GetObject()->SetShown(!ready);
  }
  if (m_OpenSign) m_OpenSign->SetShown(ready);
}

void OnlineTimeMainButton::OnPointerDown(const Engine::PointerEvent& e) {
  mIsMouseDown = true;
  mMouseDownScreenPos = e.position;
  const Engine::Vector2 centre = ParentCentreOnScreen();
  const float perUnit = PixelsPerUnit();
  const auto* rect = GetComponent<Engine::RectTransform>();
  // The reverse of the conversion in OnUpdate; the two must change together or the button jumps
  // when a drag begins.
  const Engine::Vector2 button = rect ? Engine::Vector2{centre.x + rect->mAnchoredPosition.x * perUnit,
                                                        centre.y + rect->mAnchoredPosition.y * perUnit}
                                      : e.position;
  mMouseDownPosAndButtonPosDiffInWorld = {button.x - e.position.x, button.y - e.position.y};
  FacebookAdManager::ShowInterstitial();
}

void OnlineTimeMainButton::OnPointerUp(const Engine::PointerEvent& e, bool) {
  // A release after a cancel is ignored, because the cancel has already cleared the flag.
  if (!mIsMouseDown) return;
  mIsMouseDown = false;
  // Only the end point counts: a drag that returns to within 6 pixels of the press is still a tap.
  if (Distance(e.position, mMouseDownScreenPos) > kClickDistance) return;
  if (OnlineTimeRewardMgr::mInstance) OnlineTimeRewardMgr::mInstance->OnClickTimeRewardMainBtn();
  PluginUtil::TouchFeedBack();
}

float OnlineTimeMainButton::PixelsPerUnit() const {
  const auto* rect = GetComponent<Engine::RectTransform>();
  const Engine::Canvas* canvas = rect ? rect->GetCanvas() : nullptr;
  return canvas ? canvas->GetScaleFactor() : 0;
}

Engine::Vector2 OnlineTimeMainButton::ParentCentreOnScreen() const {
  const Engine::Object* parent = GetObject()->GetParent();
  const auto* parentRect = parent ? parent->GetComponent<Engine::RectTransform>() : nullptr;
  const float perUnit = PixelsPerUnit();
  if (!parentRect) return {};
  const Engine::Rect r = parentRect->GetCanvasRect();
  // A parent at 0, 0 of 720 by 1280 units with a scale of 1.5 has its centre at 540, 960 pixels.
  return {(r.x + r.width / 2) * perUnit, (r.y + r.height / 2) * perUnit};
}
