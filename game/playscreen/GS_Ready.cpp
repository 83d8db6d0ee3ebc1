/*
 * Fills the heading, chooses the help panel's lesson and sets the pointer moving, then passes
 * control on through a timed routine. Each entry reads GameLogic::mCurLevelData; when it is null,
 * the play's request supplies the title, stars and crown instead. Work for the first showing alone
 * sits in OnShown behind mShownBefore. Callbacks that run later hold refs instead of raw pointers,
 * because their objects may be gone by then.
 */
#include "game/playscreen/GS_Ready.h"

#include <optional>
#include <string>

#include "data/catalogue/Category.h"
#include "data/catalogue/Level.h"
#include "data/catalogue/LevelCategoryPackMgr.h"
#include "data/preferences/CryptoPrefs.h"
#include "data/tables/StringMgr.h"
#include "data/tables/TipText.h"
#include "board/BoardData.h"
#include "engine/core/Object.h"
#include "engine/core/Tween.h"
#include "engine/timing/Wait.h"
#include "engine/ui/Text.h"
#include "game/boardview/Block.h"
#include "game/boardview/Board.h"
#include "game/playscreen/DailyRecord.h"
#include "game/playscreen/GameLogic.h"
#include "game/playscreen/LogicStateMachine.h"
#include "rewards/ads/AdManager.h"
#include "rewards/gifts/PassLevelRewardMgr.h"
#include "services/events/EventMgr.h"
#include "services/sound/SoundMgr.h"

void GS_Ready::OnShown() {
  if (m_ReadyUI) m_ReadyUI->Show();
  // A later showing brings back the ready interface and nothing else: the pause panel, the banner
  // and the gift task are handled at the first one.
  if (mShownBefore) return;
  mShownBefore = true;
  if (m_PauseUI) m_PauseUI->Hide();
  AdManager::ShowBanner();
  PassLevelRewardMgr::StartTask();
}

void GS_Ready::OnHidden() {
  // At the scene's end the interface may already be gone.
  if (m_ReadyUI && !GetObject()->IsDying()) m_ReadyUI->Hide();
}

void GS_Ready::OnStateEnter(const std::string& param) {
  (void)param;
  SoundMgr::PlayMusic("Game", true);
  const GameLogic* logic = GameLogic::mInstance;
  if (m_CurMovesText) {
    // A code's par may still be searched for: not a par of 0.
    const PlayModel* play = logic ? logic->mPlay.get() : nullptr;
    // No play gives 0 and the text "0/0"; a play whose length is still unknown gives an empty
    // optional and "0/?"; a known 12 gives "0/12".
    const std::optional<int> shortest = play ? play->Shortest() : std::optional<int>(0);
    m_CurMovesText->mText = "0/" + (shortest ? std::to_string(*shortest) : std::string("?"));
  }
  if (GameLogic::mCurLevelData) {
    const uint16_t id = GameLogic::mCurLevelData->LevelID();
    const Category* category = LevelCategoryPackMgr::GetCategoryContainsLevel(id);
    // Counts from 1 within the category: with a start ID of 101, level 103 is shown as 3. A level
    // in no category shows its own ID.
    const int number = category ? id - category->mStartLevelID + 1 : id;
    if (m_LevelText) m_LevelText->mText = TipText::Get("关卡编号", number);
    ShowStoredResult(LevelCategoryPackMgr::GetLevelStars(id), LevelCategoryPackMgr::GetLevelBest(id));
  }
  ShowHelp();
  if (!GameLogic::mCurLevelData && logic) {
    // A shared puzzle or the day's puzzle, with what this player made of it.
    const PlayRequest& request = logic->Request();
    if (m_LevelText) m_LevelText->mText = StringMgr::Get(request.IsDaily() ? "每日谜题" : "谜题");
    const int best = GameLogic::CodeBestMoves(request.mCode);
    const std::optional<int> shortest = logic->mPlay ? logic->mPlay->Shortest() : std::nullopt;
    // The crown needs a stored best above 0 and a known shortest length: 9 against 9 earns it, 10
    // against 9 does not.
    ShowStoredResult(request.IsDaily() ? DailyRecord::Stars(request.mDate) : GameLogic::CodeStars(request.mCode),
                     best > 0 && shortest && best <= *shortest);
  }
  StartRoutine(HandOver());
  PointAtRedBlock();
}

// The basics lesson has priority on its level while that has no stars. Otherwise the square lesson
// needs its key still unset and an SQ_2 block on the board; without a board there is no lesson.
Engine::Object* GS_Ready::ChooseHelp() const {
  if (const Level* level = GameLogic::mCurLevelData;
      level && level->LevelID() == kHelpLevelID && LevelCategoryPackMgr::GetLevelStars(kHelpLevelID) == 0) {
    return m_HelpBasics;
  }
  // Squares come long after the first lesson, on whichever board shows one
  // first: a level, the day's puzzle or a shared code.
  if (CryptoPrefs::GetInt(kSquareHelpShownKey, 0) != 0) return nullptr;
  const GameLogic* logic = GameLogic::mInstance;
  const auto* board = logic && logic->mBoard ? logic->mBoard->mBoardData.get() : nullptr;
  if (!board) return nullptr;
  for (const auto& block : board->BlockDic()) {
    if (block.Type() == GlobalDefine::EBlockType::SQ_2) return m_HelpSquares;
  }
  return nullptr;
}

void GS_Ready::ShowHelp() {
  if (!m_HelpUI) return;
  Engine::Object* lesson = ChooseHelp();
  if (!lesson) {
    m_HelpUI->Hide();
    return;
  }
  for (Engine::Object* each : {m_HelpBasics, m_HelpSquares}) {
    if (each) each->SetShown(each == lesson);
  }
  // The key is saved as soon as the lesson is chosen, before the panel appears, so it is chosen
  // once. The basics lesson saves nothing here: stars on its level end it.
  if (lesson == m_HelpSquares) {
    CryptoPrefs::SetInt(kSquareHelpShownKey, 1);
    CryptoPrefs::Save();
  }
  auto helpUI = m_HelpUI->GetRef();
  EventMgr::DelayAction(
      [helpUI] {
        if (Engine::Object* ui = helpUI.Get()) ui->Show();
      },
      0.5f);
}

void GS_Ready::ShowStoredResult(int stars, bool best) {
  // Fills from index 0, so two stars show places 0 and 1, unlike the win screen's 0 and 2.
  for (size_t i = 0; i < m_Stars.size(); ++i) {
    if (m_Stars[i]) m_Stars[i]->SetShown(static_cast<int>(i) < stars);
  }
  if (m_Crown) m_Crown->SetShown(best);
  if (m_MiddleStarBg) m_MiddleStarBg->SetShown(!best);
}

void GS_Ready::PointAtRedBlock() {
  const GameLogic* logic = GameLogic::mInstance;
  const Block* red = logic && logic->mBoard ? logic->mBoard->GetRedBlock() : nullptr;
  if (!m_RedblockMoveTip || !red) return;
  Engine::Object* tip = m_RedblockMoveTip;
  const Engine::Vector3 at = red->GetObject()->GetPosition();
  tip->Show();
  tip->SetPosition({at.x, at.y, tip->GetPosition().z});
  const Engine::Vector3 parentScale = tip->GetParent() ? tip->GetParent()->GetWorldScale() : Engine::Vector3::One();
  const Engine::Vector3 scale = red->GetObject()->GetWorldScale();
  // Local scale is relative to the parent, so the division gives the pointer the block's world
  // scale: 2 under a parent of 4 needs 0.5.
  tip->SetLocalScale({scale.x / parentScale.x, scale.y / parentScale.y, scale.z / parentScale.z});
  Engine::Tween::KillAll(tip);
  auto tipRef = tip->GetRef();
  Engine::Tween::MoveBy(tip, {kPointerDistance, 0, 0}, kPointerSeconds)
      .SetDelay(kPointerDelay)
      .SetEase(Engine::Ease::InQuad)
      .OnComplete([tipRef] {
        // Gone past the exit: its lesson is over.
        if (Engine::Object* pointer = tipRef.Get()) pointer->Hide();
      });
}

// Waits for neither the help panel nor the pointer, whose delay and move take two seconds together
// and outlast this state.
Engine::Routine GS_Ready::HandOver() {
  co_await Engine::WaitForSeconds(kReadySeconds);
  if (mStateMachine) mStateMachine->ChangeState("Game", "");
}
