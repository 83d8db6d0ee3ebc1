/*
 * Runs the shop's two canvases, of which VersionInfo::IapEnabled picks the one to open. Show opens
 * it unless one is already open, and the return button animates it shut and then hides it. The
 * manager takes mInstance and the purchase events when it is shown and gives them up when hidden,
 * so Show does nothing without a visible manager. The item count is rewritten on opening, after a
 * purchase and after a video.
 */
#include "rewards/shop/ShopMgr.h"

#include <string>

#include "data/tables/VersionInfo.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "rewards/shop/IAPManager.h"
#include "rewards/shop/ShopPanel.h"
#include "rewards/ads/AdManager.h"
#include "services/events/EventMgr.h"
#include "services/progress/GlobalData.h"

ShopMgr* ShopMgr::mInstance = nullptr;

void ShopMgr::OnCreated() {
  if (m_WatchAdBtn_GP) mClicks.push_back(m_WatchAdBtn_GP->onClick.Connect([this] { OnWatchAdBtn(); }));
  for (Engine::Button* button : m_ReturnBtnList) mClicks.push_back(button->onClick.Connect([this] { OnReturnBtn(); }));
}

void ShopMgr::OnShown() {
  mInstance = this;
  EventMgr::AddEventHandler("IapSuccess", EventCallBack(this, &ShopMgr::OnBuyItemSuccess));
  EventMgr::AddEventHandler("IapFailed", EventCallBack(this, &ShopMgr::OnBuyItemFailed));
  // Asked once per showing; the button does not follow later changes in whether a video is ready.
  const bool video = AdManager::IsAwardedAdValid();
  if (m_WatchAdBtn_GP) m_WatchAdBtn_GP->SetInteractable(video);
  if (m_NoVideo) m_NoVideo->SetShown(!video);
}

void ShopMgr::OnStart() {
  // A canvas left visible by the scene would count as an open shop and make Show return early.
  if (m_ShopCanvasAppStore) m_ShopCanvasAppStore->Hide();
  if (m_ShopCanvasGP) m_ShopCanvasGP->Hide();
}

void ShopMgr::OnHidden() {
  EventMgr::RemoveEventHandler("IapSuccess", EventCallBack(this, &ShopMgr::OnBuyItemSuccess));
  EventMgr::RemoveEventHandler("IapFailed", EventCallBack(this, &ShopMgr::OnBuyItemFailed));
  // Another shop may have taken the place since, so only its own entry is cleared.
  if (mInstance == this) mInstance = nullptr;
}

Engine::Object* ShopMgr::ShownVariant() const {
  if (m_ShopCanvasAppStore && m_ShopCanvasAppStore->IsShownSelf()) return m_ShopCanvasAppStore;
  if (m_ShopCanvasGP && m_ShopCanvasGP->IsShownSelf()) return m_ShopCanvasGP;
  return nullptr;
}

void ShopMgr::Show() {
  if (!mInstance || mInstance->ShownVariant()) return;
  Engine::Object* variant = VersionInfo::IapEnabled() ? mInstance->m_ShopCanvasAppStore : mInstance->m_ShopCanvasGP;
  if (variant) variant->Show();
  if (mInstance->m_StoreUnavailable) mInstance->m_StoreUnavailable->SetShown(!IAPManager::IsStoreAvailable());
  mInstance->UpdateItemCount();
}

void ShopMgr::UpdateItemCount() {
  Engine::Text* text = VersionInfo::IapEnabled() ? m_TipCountText_AppStore : m_TipCountText_GP;
  if (text) text->mText = std::to_string(GlobalData::TipItemCount());
}

void ShopMgr::OnWatchAdBtn() {
  AdManager::ShowAwardedAd(
      [self = GetRef()] {
        // The items are paid even if the shop has gone while the video ran; just the label needs
        // the shop.
        GlobalData::AddTipItem(kItemsPerVideo, GlobalData::EItemSource::WatchAd);
        if (auto* shop = static_cast<ShopMgr*>(self.Get())) shop->UpdateItemCount();
      },
      nullptr, true);
}

void ShopMgr::OnReturnBtn() {
  Engine::Object* variant = ShownVariant();
  if (!variant) return;
  // The animation and the delayed hide share the same 0.25 s; a shorter delay would cut the
  // animation off. Until the hide, the canvas still counts as open, so Show is ignored.
  if (auto* panel = variant->GetComponentInChildren<ShopPanel>()) panel->PlayCloseAnimation(0.25f);
  EventMgr::DelayAction(
      [self = variant->GetRef()] {
        if (Engine::Object* shown = self.Get()) shown->Hide();
      },
      0.25f);
}

void ShopMgr::OnBuyItemSuccess(const std::any&) {
  // With no canvas open there is no label to refresh; the next Show writes the count.
  if (ShownVariant()) UpdateItemCount();
}

void ShopMgr::OnBuyItemFailed(const std::any&) {}
