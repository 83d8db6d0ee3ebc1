/*
 * On entry it writes the move counter and the level number into their texts, then starts a routine
 * that asks the state machine for "Game" after the wait. Each missing piece (text, board, level,
 * category) is skipped or replaced by a fallback, so the hand-over still starts.
 */
#include "game/GS_Ready.h"

#include <string>

#include "data/catalogue/Category.h"
#include "data/catalogue/Level.h"
#include "data/catalogue/LevelCategoryPackMgr.h"
#include "data/tables/StringMgr.h"
#include "engine/core/Object.h"
#include "engine/core/Wait.h"
#include "engine/ui/Text.h"
#include "game/Board.h"
#include "game/GameLogic.h"
#include "game/LogicStateMachine.h"

void GS_Ready::OnShown() {
  if (m_ReadyUI) m_ReadyUI->Show();
}

void GS_Ready::OnHidden() {
  // At the scene's end the interface may already be gone.
  if (m_ReadyUI && !GetObject()->IsDying()) m_ReadyUI->Hide();
}

void GS_Ready::OnStateEnter(const std::string& param) {
  (void)param;
  const GameLogic* logic = GameLogic::mInstance;
  if (m_CurMovesText) {
    const auto* board = logic && logic->mBoard ? logic->mBoard->mBoardData.get() : nullptr;
    // Without a board or a stored solution the counter reads "0/0".
    const size_t solution = board && board->mBoardMoves ? board->mBoardMoves->Count() : 0;
    m_CurMovesText->mText = "0/" + std::to_string(solution);
  }
  if (m_LevelText && GameLogic::mCurLevelData) {
    const uint16_t id = GameLogic::mCurLevelData->LevelID();
    const Category* category = LevelCategoryPackMgr::GetCategoryContainsLevel(id);
    // The number counts from 1 within the category: level 103 in a category starting at 101 shows
    // as 3.
    const int number = category ? id - category->mStartLevelID + 1 : id;
    std::string text = StringMgr::Get("关卡编号");
    const size_t mark = text.find("[%d]");
    // A text without the mark "[%d]" gives way to the bare number.
    m_LevelText->mText = mark == std::string::npos ? std::to_string(number)
                                                   : text.replace(mark, 4, std::to_string(number));
  }
  StartRoutine(HandOver());
}

Engine::Routine GS_Ready::HandOver() {
  co_await Engine::WaitForSeconds(kReadySeconds);
  if (mStateMachine) mStateMachine->ChangeState("Game", "");
}
