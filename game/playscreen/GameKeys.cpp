#include "game/playscreen/GameKeys.h"

#include "engine/core/Input.h"
#include "engine/core/Object.h"
#include "game/playscreen/GS_Game.h"
#include "game/playscreen/GS_Result.h"
#include "game/playscreen/HelpPanel.h"
#include "game/boardview/KeyboardPlay.h"
#include "game/playscreen/PauseUI.h"
#include "rewards/ads/DemoAdCard.h"
#include "rewards/gifts/OnlineTimeRewardMgr.h"

namespace {

bool CtrlHeld(const Engine::Input& input) { return input.IsKeyHeld("Left Ctrl") || input.IsKeyHeld("Right Ctrl"); }

bool Shown(const Engine::Component* component) { return component && component->GetObject()->IsShownInHierarchy(); }

}  // namespace

void GameKeys::OnUpdate() {
  // The floating gift's panels lie over the level: no key reaches the play beneath.
  if (OnlineTimeRewardMgr::IsPanelOpen()) return;
  if (DemoAdCard* card = DemoAdCard::FullScreenShown()) {
    if (Engine::Input::Current().IsKeyDown("Escape")) card->Close();
    return;
  }
  if (Shown(m_Game)) OnPlayKeys();
  if (Shown(m_Result)) OnResultKeys();
}

void GameKeys::OnAfterUpdate() { mKeyboardPicked = m_KeyboardPlay && m_KeyboardPlay->mPicked; }

void GameKeys::OnPlayKeys() {
  const Engine::Input& input = Engine::Input::Current();
  const bool paused = Shown(m_Pause);
  const bool help =
      m_Help && m_Help->GetObject()->GetParent() && m_Help->GetObject()->GetParent()->IsShownInHierarchy();
  if (input.IsKeyDown("Escape")) {
    // Escape first lets go of a block picked with the keyboard.
    if (mKeyboardPicked) return;
    if (help) {
      m_Help->OnCloseBtn();
    } else if (paused) {
      m_Pause->OnContinueBtn();
    } else {
      m_Game->OnPauseBtn();
    }
    return;
  }
  if (paused || help) {
    if (paused && input.IsKeyDown("R")) m_Pause->OnReplayBtn();
    return;
  }
  if (input.IsKeyDown("Backspace") || (CtrlHeld(input) && input.IsKeyDown("Z"))) m_Game->OnUndoBtn();
  if (input.IsKeyDown("R")) m_Game->OnRestartBtn();
  if (input.IsKeyDown("H")) m_Game->OnUseTipBtn();
}

void GameKeys::OnResultKeys() {
  const Engine::Input& input = Engine::Input::Current();
  // No key reaches past the open gift, which would be lost.
  const Engine::Object* gift = m_Result->m_Win_OpenGiftPanel;
  if (gift && gift->IsShownInHierarchy()) return;
  // Escape leaves at any moment, as it does everywhere else; the other keys
  // wait for the buttons they stand for.
  if (input.IsKeyDown("Escape")) {
    m_Result->OnMainMenuBtn();
    return;
  }
  const bool ready = !m_Result->m_Win_BottomButtons.empty() && m_Result->m_Win_BottomButtons.front() &&
                     m_Result->m_Win_BottomButtons.front()->IsShownSelf();
  if (!ready) return;
  if (input.IsKeyDown("Return") || input.IsKeyDown("Keypad Enter")) m_Result->OnNextBtn();
  if (input.IsKeyDown("R")) m_Result->OnRestartBtn();
}
