/*
 * Keeps the hint button in step with the player's hint items while it is shown. Showing it
 * registers two event handlers and hiding it removes them. The count event leads to
 * UpdateItemCount, which redraws everything from the current state; the other event lights a glow
 * that a routine turns off after kGlowSeconds.
 */
#include "rewards/ads/TipItemIcon.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/timing/Wait.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "rewards/ads/AdManager.h"
#include "services/events/EventMgr.h"
#include "services/progress/GlobalData.h"

void TipItemIcon::OnShown() {
  EventMgr::AddEventHandler("TipItemCountChanged", EventCallBack(this, &TipItemIcon::OnTipItemChanged));
  EventMgr::AddEventHandler("MoveCountOverBestMoves", EventCallBack(this, &TipItemIcon::ShowGlow));
  StartRoutine(RefreshSoon());
  HideGlow();
}

void TipItemIcon::OnHidden() {
  EventMgr::RemoveEventHandler("TipItemCountChanged", EventCallBack(this, &TipItemIcon::OnTipItemChanged));
  EventMgr::RemoveEventHandler("MoveCountOverBestMoves", EventCallBack(this, &TipItemIcon::ShowGlow));
  HideGlow();
}

Engine::Routine TipItemIcon::RefreshSoon() {
  co_await Engine::WaitForSeconds(0.02);
  UpdateItemCount();
}

void TipItemIcon::OnTipItemChanged(const std::any&) { UpdateItemCount(); }

void TipItemIcon::UpdateItemCount() {
  const int count = GlobalData::TipItemCount();
  if (m_ItemCount) m_ItemCount->mText = std::to_string(count);
  bool clickable = true;
  bool plus = false;
  // A shown guide overrides the count. Otherwise 2 items give a pressable button showing 2, while
  // 0 items give a pressable plus if a rewarded video is ready and a disabled button showing 0 if
  // not.
  if (m_MoveGuide && m_MoveGuide->IsShownInHierarchy()) {
    clickable = false;
  } else if (count <= 0) {
    plus = AdManager::IsAwardedAdValid();
    clickable = plus;
  }
  if (m_ItemButton) m_ItemButton->SetInteractable(clickable);
  if (m_AddSign) m_AddSign->SetShown(plus);
  if (m_ItemCountBg) m_ItemCountBg->SetShown(!plus);
}

void TipItemIcon::ShowGlow(const std::any&) {
  // The flag is not reset on hiding, so the glow does not come back when the icon is shown again.
  if (mGlowShowed) return;
  mGlowShowed = true;
  if (m_Glow) m_Glow->Show();
  StartRoutine(HideGlowLater());
}

Engine::Routine TipItemIcon::HideGlowLater() {
  co_await Engine::WaitForSeconds(kGlowSeconds);
  HideGlow();
}

void TipItemIcon::HideGlow() {
  if (m_Glow) m_Glow->Hide();
}
