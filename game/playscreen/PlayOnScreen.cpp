/*
 * Looks the play on screen up afresh on each call, so no pointer to a board or a state machine is
 * kept past a scene change.
 */
#include "game/playscreen/PlayOnScreen.h"

#include <cstdint>

#include "board/BoardData.h"
#include "engine/core/Object.h"
#include "game/boardview/Board.h"
#include "game/playscreen/GameLogic.h"
#include "game/playscreen/LogicStateMachine.h"

namespace {

const Board* BoardShown() {
  const Board* board = nullptr;
  if (GameLogic::mInstance && GameLogic::mInstance->mBoard) {
    board = GameLogic::mInstance->mBoard;
  } else {
    for (const Board* candidate : Engine::Object::FindObjectsOfType<Board>()) {
      if (candidate->GetObject()->IsShownInHierarchy()) {
        board = candidate;
        break;
      }
    }
  }
  // A board whose mBoardData is not set counts as none, so the callers may read through it without
  // a check of their own.
  return board && board->mBoardData ? board : nullptr;
}

}  // namespace

std::optional<std::pair<int, int>> PlayOnScreen::BoardSize() {
  const Board* board = BoardShown();
  if (!board) return std::nullopt;
  return std::make_pair(static_cast<int>(board->mBoardData->Row()), static_cast<int>(board->mBoardData->Col()));
}

Engine::Vector2 PlayOnScreen::CellCentre(int row, int col) {
  const Board* board = BoardShown();
  if (!board) return {};
  // The cell has to lie on the board: the cast to uint8_t would turn row 256 into row 0.
  const Engine::Vector3 at = board->CellCenterInScreenSpace(static_cast<uint8_t>(row), static_cast<uint8_t>(col));
  return {at.x, at.y};
}

std::string PlayOnScreen::StateName() {
  const auto* machine = Engine::Object::FindObjectOfType<LogicStateMachine>();
  return machine ? machine->CurStateName() : std::string();
}
