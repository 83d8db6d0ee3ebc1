/*
 * Fills a locked category's dialog and runs its entrance and exit. Showing the object starts
 * ShowAnimation and decides whether the video button works. LoadCategoryData writes the star texts
 * and remembers the category that OnWatchAdBtn unlocks, so it has to run before that button is
 * used. Both animations move the panel between its rest position, recorded at creation, and a
 * raised one. mClosing covers the time between the close request and the delayed hide.
 */
#include "menu/browser/UnlockPanel.h"

#include <algorithm>
#include <string>

#include "data/catalogue/Category.h"
#include "data/catalogue/LevelCategoryPackMgr.h"
#include "data/catalogue/Pack.h"
#include "data/tables/PackData.h"
#include "data/tables/StringMgr.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Tween.h"
#include "engine/timing/Wait.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menu/browser/CanvasUnits.h"
#include "rewards/ads/AdManager.h"
#include "services/events/EventMgr.h"

using Engine::Vector3;

namespace {
const Vector3 kRaised{0, 8 * CanvasUnits::kPerWorldUnit, 0};
}

bool UnlockPanel::IsAwardedAdValid() { return AdManager::IsAwardedAdValid(); }

Vector3 UnlockPanel::PanelPos() const {
  auto* rect = m_Panel ? m_Panel->GetComponent<Engine::RectTransform>() : nullptr;
  return rect ? Vector3{rect->mAnchoredPosition.x, rect->mAnchoredPosition.y, 0} : Vector3{};
}

void UnlockPanel::SetPanelPos(const Vector3& pos) {
  if (auto* rect = m_Panel ? m_Panel->GetComponent<Engine::RectTransform>() : nullptr) rect->mAnchoredPosition = {pos.x, pos.y};
}

// Recorded before an animation has moved the panel; both tweens take this as their reference
// point.
void UnlockPanel::OnCreated() { mPanelInitPos = PanelPos(); }

// Created and shown come together the first time, so showing plays the
// entrance for both.
void UnlockPanel::OnShown() {
  mClosing = false;
  StartRoutine(ShowAnimation());
  const bool video = IsAwardedAdValid();
  if (m_WatchAdBtn) m_WatchAdBtn->SetInteractable(video);
  if (m_WatchAdLabel) m_WatchAdLabel->mText = StringMgr::Get(video ? "看视频解锁" : "视频不可用");
}

// A closing panel counts as closed at once, although its object stays shown until the delayed
// hide.
bool UnlockPanel::IsOpen() const { return GetObject()->IsShownInHierarchy() && !mClosing; }

Engine::Routine UnlockPanel::ShowAnimation() {
  if (m_BlackBg) m_BlackBg->mColor.a = 0;
  if (m_Panel) m_Panel->Hide();
  co_await Engine::WaitForNextFrame();
  if (m_BlackBg) {
    m_BlackBg->GetObject()->Show();
    // Alpha rises by 2 per second, so the backdrop takes about 0.35 s to reach 0.7; the panel
    // appears after that.
    while (m_BlackBg->mColor.a < 0.7f) {
      m_BlackBg->mColor.a += 2 * Engine::Time::DeltaTime();
      co_await Engine::WaitForNextFrame();
    }
  }
  if (!m_Panel) co_return;
  m_Panel->Show();
  SetPanelPos(mPanelInitPos + kRaised);
  Engine::Object* panel = m_Panel;
  Engine::Tween::To(
      panel, [this] { return PanelPos(); }, [this](const Vector3& v) { SetPanelPos(v); }, mPanelInitPos, false, 0.25f)
      .SetEase(Engine::Ease::OutQuad);
}

void UnlockPanel::LoadCategoryData(uint16_t categoryID) {
  mCategoryID = categoryID;
  const Category* category = LevelCategoryPackMgr::GetCategory(categoryID);
  // An unknown category or one without a first pack needs 0 stars.
  const int need = category && category->mFirstPack ? category->mFirstPack->mData->mUnlockStartCount : 0;
  const int have = LevelCategoryPackMgr::TotalStars();
  if (m_OwenedStarCountText) m_OwenedStarCountText->mText = std::to_string(have) + "/" + std::to_string(need);
  if (m_NeedStarCountText) {
    std::string text = StringMgr::Get("解锁所需星星");
    // With 12 stars of 30 the texts show "12/30" and 18 missing; a surplus shows 0 instead of a
    // negative number.
    const std::string missing = std::to_string(std::max(0, need - have));
    // The placeholder is four characters long, hence the 4 in replace; a text without it gives way
    // to the bare number.
    const size_t at = text.find("[%d]");
    m_NeedStarCountText->mText = at == std::string::npos ? missing : text.replace(at, 4, missing);
  }
}

void UnlockPanel::OnWatchAdBtn() {
  // Copied now, so the reward goes to the category on offer at the press even if the panel has
  // since loaded another.
  const uint16_t category = mCategoryID;
  AdManager::ShowAwardedAd(
      [self = GetRef(), category] {
        LevelCategoryPackMgr::UnlockCategory(category);
        // The unlock above does not depend on the panel; closing does, so the reference is checked
        // again when the delay ends.
        EventMgr::DelayAction([self] {
          if (auto* panel = static_cast<UnlockPanel*>(self.Get())) panel->OnCloseBtn();
        }, 0.2f);
      },
      {}, true);
}

void UnlockPanel::OnCloseBtn() {
  if (mClosing) return;
  mClosing = true;
  if (m_BlackBg) m_BlackBg->mColor.a = 0;
  if (m_Panel) {
    // An entrance tween still running would go on writing the same position as the exit tween.
    Engine::Tween::KillAll(m_Panel);
    Engine::Tween::To(
        m_Panel, [this] { return PanelPos(); }, [this](const Vector3& v) { SetPanelPos(v); }, mPanelInitPos + kRaised,
        false, 0.25f)
        .SetEase(Engine::Ease::InQuad);
  }
  EventMgr::DelayAction([self = GetRef()] {
    if (auto* panel = static_cast<UnlockPanel*>(self.Get())) panel->GetObject()->Hide();
  }, 0.2f);
}
