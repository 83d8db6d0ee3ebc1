/*
 * Puts demo cards on screen and hands them the caller's actions. One reference covers the
 * full-screen cards and another the banner; every show call first asks Live whether its card is
 * still up, so no second card is opened over a live one of its sort.
 */
#include "rewards/ads/DemoAdMgr.h"

#include "engine/core/Object.h"
#include "rewards/ads/DemoAdCard.h"

// A card already asked to be destroyed counts as gone, so a new one can open before the old object
// is removed.
DemoAdCard* DemoAdMgr::Live(const Engine::Ref<Engine::Object>& object) {
  Engine::Object* card = object.Get();
  return card && !card->IsDestroyRequested() ? card->GetComponent<DemoAdCard>() : nullptr;
}

bool DemoAdMgr::IsAwardedAdValid() { return !Live(mCard); }

void DemoAdMgr::ShowAwardedAd(std::function<void()> succAction, std::function<void()> failedAction) {
  if (Live(mCard)) {
    if (failedAction) failedAction();
    return;
  }
  DemoAdCard* card = DemoAdCard::Create(DemoAdCard::EKind::Rewarded, kRewardedSeconds);
  card->mOnFinished = std::move(succAction);
  card->mOnCancelled = std::move(failedAction);
  mCard = card->GetObject()->GetRef();
}

void DemoAdMgr::ShowInterstitial(std::function<void()> onCloseAction) {
  if (Live(mCard)) return;
  DemoAdCard* card = DemoAdCard::Create(DemoAdCard::EKind::Interstitial, kInterstitialSeconds);
  // Copied here and moved on the next line, so the action runs whether the card finishes or is
  // closed early.
  card->mOnFinished = onCloseAction;
  card->mOnCancelled = std::move(onCloseAction);
  mCard = card->GetObject()->GetRef();
}

void DemoAdMgr::CloseInterstitial() {
  if (DemoAdCard* card = Live(mCard); card && card->mKind == DemoAdCard::EKind::Interstitial) card->Close();
}

void DemoAdMgr::ShowBanner() {
  if (Live(mBanner)) return;
  mBanner = DemoAdCard::Create(DemoAdCard::EKind::Banner, 0)->GetObject()->GetRef();
}

void DemoAdMgr::CloseBanner() {
  if (DemoAdCard* banner = Live(mBanner)) banner->Close();
}
