/*
 * Drives the pause panel: showing it refreshes the video offer and the puzzle code, and the
 * buttons that leave it go through CloseThen. That plays the closing slide first and runs the
 * button's action when the slide is over, with mClosing blocking further closing presses
 * meanwhile.
 */
#include "game/playscreen/PauseUI.h"

#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/log/Log.h"
#include "engine/platform/Clipboard.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "data/tables/StringMgr.h"
#include "game/playscreen/GameLogic.h"
#include "game/playscreen/MenuReturn.h"
#include "game/playscreen/PanelMotion.h"
#include "rewards/ads/AdManager.h"
#include "services/events/EventMgr.h"
#include "services/progress/GlobalData.h"

void PauseUI::OnStart() {
  if (m_PausePanel) mInitPos = PanelMotion::PositionOf(m_PausePanel);
  PanelMotion::PlayShow(m_PausePanel, mInitPos);
}

void PauseUI::OnShown() {
  // Cleared only here, so after a close the buttons work again once the panel is next shown.
  mClosing = false;
  if (HasStarted()) PanelMotion::PlayShow(m_PausePanel, mInitPos);
  // Asked once per showing; the button and its caption do not follow a video that becomes ready or
  // runs out while the panel is open.
  const bool video = AdManager::IsAwardedAdValid();
  if (m_WatchAdBtn) m_WatchAdBtn->SetInteractable(video);
  if (m_WatchAdLabel) m_WatchAdLabel->mText = StringMgr::Get(video ? "暂停看视频" : "视频不可用");
  if (m_CodeText) m_CodeText->mText = GameLogic::mInstance ? GameLogic::mInstance->CurBoardCode() : std::string();
}

void PauseUI::PlayCloseAnimation(float animTime) { PanelMotion::PlayClose(m_PausePanel, mInitPos, animTime); }

void PauseUI::CloseThen(std::function<void()> action) {
  // The first press wins: Replay pressed within 0.2 s of Continue is ignored.
  if (mClosing) return;
  mClosing = true;
  PlayCloseAnimation(kCloseSeconds);
  // Uses the same time as the slide, so the action does not cut the animation short.
  EventMgr::DelayAction(std::move(action), kCloseSeconds);
}

void PauseUI::OnContinueBtn() {
  // The delayed action holds a Ref instead of this, as the panel may be destroyed before it runs.
  auto self = GetObject()->GetRef();
  CloseThen([self] {
    if (Engine::Object* panel = self.Get()) panel->Hide();
  });
}

void PauseUI::OnReplayBtn() {
  CloseThen([] { GameLogic::PlayAgain(); });
}

void PauseUI::OnReturnMenuBtn() {
  CloseThen([] { MenuReturn::LoadMenu(); });
}

void PauseUI::OnCopyCodeBtn() {
  if (!GameLogic::mInstance) return;
  const std::string code = GameLogic::mInstance->CurBoardCode();
  if (code.empty()) return;
  Engine::Clipboard::SetText(code);
  Engine::Log::Info("Puzzle code copied: " + code);
}

void PauseUI::OnWatchAdBtn() {
  // The hint items are added in the callback handed to the ad call, not at the press itself.
  AdManager::ShowAwardedAd([] { GlobalData::AddTipItem(2, GlobalData::EItemSource::WatchAd); }, {}, false);
}
