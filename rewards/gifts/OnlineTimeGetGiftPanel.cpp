/*
 * Draws a gift when the panel is shown, pays it through Grant, and then slides the panel away and
 * has the manager start the next countdown. A choice disables all three buttons first, so one
 * showing pays once. The callbacks that need the panel hold a reference and look it up again when
 * they run, doing nothing if it is gone.
 */
#include "rewards/gifts/OnlineTimeGetGiftPanel.h"

#include <string>

#include "data/catalogue/LevelCategoryPackMgr.h"
#include "engine/core/Object.h"
#include "engine/core/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "rewards/gifts/OnlineTimeRewardMgr.h"
#include "rewards/common/PanelSlide.h"
#include "rewards/gifts/RewardDice.h"
#include "rewards/ads/AdManager.h"
#include "services/events/EventMgr.h"
#include "services/progress/GlobalData.h"

void OnlineTimeGetGiftPanel::OnCreated() {
  if (m_ClaimBtn) mClicks.push_back(m_ClaimBtn->onClick.Connect([this] { OnClickClaimBtn(); }));
  if (m_DoubleBtn) mClicks.push_back(m_DoubleBtn->onClick.Connect([this] { OnClickDoubleItemBtn(); }));
  if (m_CloseBtn) mClicks.push_back(m_CloseBtn->onClick.Connect([this] { OnCloseBtn(); }));
  if (auto* rect = GetComponent<Engine::RectTransform>()) {
    mInitPos = rect->mAnchoredPosition;
    mInitPosKnown = true;
  }
}

void OnlineTimeGetGiftPanel::OnShown() {
  // The double button depends on whether an ad is ready at this moment; it is not checked again
  // while the panel is open.
  SetButtonsEnabled(true, AdManager::IsAwardedAdValid());
  // Stars 25 in 99, hint items 74 in 99; three 5 in 99, two 12 in 99.
  const bool star = RewardDice::Roll(1, 99) < 26;
  mItemType = star ? "star" : "tip";
  if (m_ItemIcon) m_ItemIcon->mSprite = star ? mStarSprite : mTipItemSprite;
  // The count has its own roll, independent of the kind: a 4 gives three, a 10 gives two and a 50
  // gives one.
  const int c = RewardDice::Roll(1, 99);
  mItemCount = c < 6 ? 3 : c < 18 ? 2 : 1;
  if (m_ItemCountText) m_ItemCountText->mText = "*" + std::to_string(mItemCount);
  if (mInitPosKnown) {
    // A slide left over from the last close would otherwise go on moving the panel after its
    // position is reset.
    Engine::Tween::KillAll(GetObject());
    GetComponent<Engine::RectTransform>()->mAnchoredPosition = mInitPos;
  }
}

void OnlineTimeGetGiftPanel::SetButtonsEnabled(bool claim, bool doubled) {
  if (m_ClaimBtn) m_ClaimBtn->SetInteractable(claim);
  if (m_CloseBtn) m_CloseBtn->SetInteractable(claim);
  if (m_DoubleBtn) m_DoubleBtn->SetInteractable(doubled);
}

// Any type other than "star" is paid as hint items.
void OnlineTimeGetGiftPanel::Grant(int count) const {
  if (mItemType == "star") {
    LevelCategoryPackMgr::AddExtraStars(count);
  } else {
    GlobalData::AddTipItem(count, GlobalData::EItemSource::Default);
  }
}

void OnlineTimeGetGiftPanel::OnClickClaimBtn() {
  // The close button comes through here as well, so this one check covers both ways of claiming.
  if (m_ClaimBtn && !m_ClaimBtn->mInteractable) return;
  SetButtonsEnabled(false, false);
  Grant(mItemCount);
  EventMgr::DelayAction(
      [self = GetRef()] {
        if (auto* panel = static_cast<OnlineTimeGetGiftPanel*>(self.Get())) panel->ClaimItemFinished();
      },
      1.0f);
}

void OnlineTimeGetGiftPanel::OnClickDoubleItemBtn() {
  SetButtonsEnabled(false, false);
  auto self = GetRef();
  // With a count of 2 the first callback pays 4 and closes a second later; the second callback
  // closes without paying.
  AdManager::ShowAwardedAd(
      [self] {
        auto* panel = static_cast<OnlineTimeGetGiftPanel*>(self.Get());
        if (!panel) return;
        panel->Grant(panel->mItemCount * 2);
        EventMgr::DelayAction(
            [self] {
              if (auto* again = static_cast<OnlineTimeGetGiftPanel*>(self.Get())) again->ClaimItemFinished();
            },
            1.0f);
      },
      [self] {
        if (auto* panel = static_cast<OnlineTimeGetGiftPanel*>(self.Get())) panel->ClaimItemFinished();
      },
      false);
}

void OnlineTimeGetGiftPanel::ClaimItemFinished() {
  PanelSlide::RiseOut(GetComponent<Engine::RectTransform>(), mInitPos, PanelSlide::kTime);
  EventMgr::DelayAction(
      [] {
        // The countdown returns to 180 together with the floating button, so the button's first
        // refresh shows the time and not the open sign.
        if (auto* mgr = OnlineTimeRewardMgr::mInstance) {
          mgr->StartNextTimeReward();
          mgr->OnCloseGetItemPanelBtn();
        }
      },
      0.25f);
}
