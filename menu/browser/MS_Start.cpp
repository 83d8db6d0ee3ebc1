/*
 * Runs the title screen: showing it subscribes to two menu events, asks for the banner and, after
 * a short wait, reports through an event that a button's position needs updating. Its handlers
 * open and close the dialogs or move on to a level, the level browser or another scene. OnUpdate
 * reads the keyboard and does at most one thing a frame: load a pasted puzzle code, or close what
 * Escape finds open.
 */
#include "menu/browser/MS_Start.h"

#include "data/tables/StringMgr.h"

#include <cctype>

#include "engine/core/Input.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/timing/Wait.h"
#include "engine/core/World.h"
#include "game/playscreen/HelpPanel.h"
#include "game/playscreen/LogicStateMachine.h"
#include "menu/browser/ContinueGame.h"
#include "menu/browser/MenuMgr.h"
#include "menu/title/DailyPuzzlePanel.h"
#include "game/playscreen/DailyRecord.h"
#include "game/playscreen/GameLogic.h"
#include "engine/platform/Clipboard.h"
#include "services/tips/GameTipMgr.h"
#include "rewards/ads/AdManager.h"
#include "rewards/shop/ShopMgr.h"
#include "services/events/EventMgr.h"
#include "services/sound/SoundMgr.h"

void MS_Start::OnCreated() {
  if (m_HelpUI) m_HelpUI->Hide();
  if (m_QuitPrompt) m_QuitPrompt->Hide();
  if (m_DailyPanel) m_DailyPanel->OnCloseBtn();
}

void MS_Start::OnShown() {
  if (m_StartUI) m_StartUI->Show();
  // Each handler added here is removed under the same name in OnHidden; a new one needs both
  // lines, or it would stay registered with the screen hidden.
  EventMgr::AddEventHandler("OnEnterCategoryUI", EventCallBack(this, &MS_Start::OnEnterCategoryUI));
  EventMgr::AddEventHandler("OnEnterNextGame", EventCallBack(this, &MS_Start::OnEnterNextGame));
  AdManager::ShowBanner();
  StartRoutine(AfterShown());
}

void MS_Start::OnHidden() {
  // A scene unload may have freed the screens already.
  if (m_StartUI && !GetObject()->IsDying()) m_StartUI->Hide();
  EventMgr::RemoveEventHandler("OnEnterCategoryUI", EventCallBack(this, &MS_Start::OnEnterCategoryUI));
  EventMgr::RemoveEventHandler("OnEnterNextGame", EventCallBack(this, &MS_Start::OnEnterNextGame));
}

// A routine of the state's own object: hiding the state cancels it.
Engine::Routine MS_Start::AfterShown() {
  co_await Engine::WaitForSeconds(0.05);
  UpdateOnlineRewardBtnPos();
}

void MS_Start::UpdateOnlineRewardBtnPos() { EventMgr::FireEvent("UpdateOnlineRewardBtnPos", std::string("MenuStart")); }

void MS_Start::OnInfoBtn() {
  if (m_HelpUI) m_HelpUI->Show();
}

// The help panel slides away and hides the help screen it sits on.
void MS_Start::OnHelpUICloseBtn() {
  if (HelpPanel* panel = m_HelpUI ? m_HelpUI->GetComponentInChildren<HelpPanel>() : nullptr) panel->OnCloseBtn();
}

void MS_Start::OnDailyAwardBtn() {
  auto& scenes = Engine::SceneManager::Current();
  if (scenes.IsRegistered("Award")) scenes.RequestLoad("Award");
}

void MS_Start::OnDailyPuzzleBtn() {
  std::string error;
  // Open reports failure by returning false and filling error, which becomes the text of the tip.
  if (m_DailyPanel && !m_DailyPanel->Open(DailyRecord::Today(), &error)) {
    GameTipMgr::AddTextTip(StringMgr::Get("每日谜题"), error);
  }
}

void MS_Start::OnShopBtn() { ShopMgr::Show(); }

void MS_Start::OnEnterCategoryUI(const std::any&) {
  if (mStateMachine) mStateMachine->ChangeState("Level");
}

void MS_Start::OnEnterNextGame(const std::any&) {
  // Zero means there is no level to go on to, so the player gets the level browser instead; any
  // other number is loaded at once.
  if (const uint16_t level = ContinueGame::NextLevel()) {
    GameLogic::LoadLevel(level);
  } else if (mStateMachine) {
    mStateMachine->ChangeState("Level");
  }
}

void MS_Start::OnQuitBtn() {
  SoundMgr::PlaySoundEffect("ButtonClick", 1);
  if (Engine::World* world = Engine::World::Current()) world->RequestQuit();
}

void MS_Start::OnKeepPlayingBtn() {
  SoundMgr::PlaySoundEffect("ButtonClick", 1);
  if (m_QuitPrompt) m_QuitPrompt->Hide();
}

void MS_Start::OnUpdate() {
  const Engine::Input& input = Engine::Input::Current();
  // Ctrl+V opens a puzzle code a friend sent.
  if (input.IsKeyDown("V") && (input.IsKeyHeld("Left Ctrl") || input.IsKeyHeld("Right Ctrl"))) {
    // White space is cut from both ends only, so " AB 12\n" becomes "AB 12". Text that is all
    // white space ends up empty and is still handed to LoadBoardCode.
    std::string code = Engine::Clipboard::Text();
    while (!code.empty() && std::isspace(static_cast<unsigned char>(code.back()))) code.pop_back();
    while (!code.empty() && std::isspace(static_cast<unsigned char>(code.front()))) code.erase(code.begin());
    std::string error;
    if (!GameLogic::LoadBoardCode(code, &error)) GameTipMgr::AddTextTip(StringMgr::Get("谜题代码"), error);
    return;
  }
  // The key is tested first because EscapeTakenByOverlay closes things as it answers; it must not
  // run on frames without Escape.
  if (!input.IsKeyDown("Escape") || MenuMgr::EscapeTakenByOverlay()) return;
  // One press undoes one layer: help, then the daily panel, then the quit prompt. With none open
  // the prompt appears, so a second Escape takes it away again.
  if (m_HelpUI && m_HelpUI->IsShownSelf()) {
    OnHelpUICloseBtn();
  } else if (m_DailyPanel && m_DailyPanel->IsOpen()) {
    m_DailyPanel->OnCloseBtn();
  } else if (m_QuitPrompt && m_QuitPrompt->IsShownSelf()) {
    OnKeepPlayingBtn();
  } else if (m_QuitPrompt) {
    m_QuitPrompt->Show();
  }
}
