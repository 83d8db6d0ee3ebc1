#include "game/playscreen/GameLogic.h"

#include <string>

#include "board/BlockData.h"
#include "data/catalogue/Level.h"
#include "data/catalogue/LevelCategoryPackMgr.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/log/Log.h"
#include "game/boardview/Block.h"
#include "game/boardview/BlockDragInfo.h"
#include "game/boardview/BlockPicker.h"
#include "game/boardview/Board.h"
#include "game/boardview/BoardLoader.h"
#include "game/boardview/MoveGuide.h"
#include "services/events/EventMgr.h"
#include "services/progress/GlobalData.h"
#include "services/sound/SoundMgr.h"

GameLogic* GameLogic::mInstance = nullptr;
Level* GameLogic::mCurLevelData = nullptr;
bool GameLogic::mUseMoveGuide = false;

void GameLogic::LoadLevel(uint16_t levelID) {
  if (levelID == 1 || levelID == 2) mUseMoveGuide = true;
  Level* level = LevelCategoryPackMgr::GetLevel(levelID);
  if (!level) {
    Engine::Log::Error("No level id equals " + std::to_string(levelID) + " in Level.xml");
    return;
  }
  GlobalData::sCurLevel = levelID;
  mCurLevelData = level;
  Engine::SceneManager::LoadScene(kSceneName);
}

void GameLogic::OnCreated() { mInstance = this; }

void GameLogic::OnDestroyed() {
  if (mInstance == this) mInstance = nullptr;
}

void GameLogic::OnStart() {
  LogicStateMachine::OnStart();
  if (mCurLevelData) {
    CreateNewGame();
  } else {
    Engine::Log::Error("GameLogic.mCurLevelData==null");
  }
  if (m_MoveGuide) m_MoveGuide->GetObject()->SetShown(mUseMoveGuide);
  mUseMoveGuide = false;
  EventMgr::FireEvent("UpdateOnlineRewardBtnPos", std::string("Game"));
}

void GameLogic::CreateNewGame() {
  if (mBoard) Engine::Object::Destroy(mBoard->GetObject());
  mBoard = mCurLevelData ? BoardLoader::LoadBoardFromResources(mCurLevelData->LevelID(), true) : nullptr;
  if (mBoard && m_BoardCreatePosition) mBoard->GetObject()->SetPosition(m_BoardCreatePosition->GetPosition());
  BlockPicker::Init([this](BlockDragInfo& dragInfo, uint8_t atRow, uint8_t atCol) {
    OnBlockPutDown(dragInfo, atRow, atCol);
  });
  BlockPicker::SetBoard(mBoard);
  BlockPicker::SetEnabled(false);
  SoundMgr::PlaySoundEffect("GameStart", 1.0f);
}

void GameLogic::OnBlockPutDown(BlockDragInfo& dragInfo, uint8_t atRow, uint8_t atCol) {
  const Block* block = dragInfo.mHoldBlock ? dragInfo.mHoldBlock : dragInfo.mFromBlock;
  std::string param = block && block->mBlockData ? std::to_string(block->mBlockData->BlockID()) : std::string();
  if (atRow != dragInfo.mFromRow) {
    param += "|v";
  } else if (atCol != dragInfo.mFromCol) {
    param += "|h";
  }
  EventMgr::FireEvent("OnBlockPutDown", param);
}

int GameLogic::StarsFor(int moves, int solution) {
  if (moves <= solution + 2) return 3;
  if (moves <= solution + 5) return 2;
  return 1;
}

void GameLogic::UpdateAndSaveCurLevelStarsAndBestMoves(int moves) {
  if (!mCurLevelData) return;
  const int solution = mBoard && mBoard->mBoardData && mBoard->mBoardData->mBoardMoves
                           ? static_cast<int>(mBoard->mBoardData->mBoardMoves->Count())
                           : 0;
  mCurPlayIsBestMoves = false;
  mCurPlayStars = StarsFor(moves, solution);
  mCurPlayIsBestMoves = moves <= solution;
  LevelCategoryPackMgr::SetLevelStars(mCurLevelData->LevelID(), mCurPlayStars, moves, mCurPlayIsBestMoves, true);
}
