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
  if (mBoard && mBoard->mBoardData) {
    const auto& moves = mBoard->mBoardData->mBoardMoves;
    mPlay = std::make_unique<PlayModel>(*mBoard->mBoardData,
                                        moves ? std::optional<int>(static_cast<int>(moves->Count())) : std::optional<int>(0));
  } else {
    mPlay.reset();
  }
  BlockPicker::Init([this](BlockDragInfo& dragInfo, uint8_t atRow, uint8_t atCol) {
    OnBlockPutDown(dragInfo, atRow, atCol);
  });
  BlockPicker::SetBoard(mBoard);
  BlockPicker::SetEnabled(false);
  SoundMgr::PlaySoundEffect("GameStart", 1.0f);
}

void GameLogic::OnBlockPutDown(BlockDragInfo& dragInfo, uint8_t atRow, uint8_t atCol) {
  const Block* block = dragInfo.mHoldBlock ? dragInfo.mHoldBlock : dragInfo.mFromBlock;
  const uint8_t id = block && block->mBlockData ? block->mBlockData->BlockID() : 0;
  const PlaySlide slide{id, dragInfo.mFromRow, dragInfo.mFromCol, atRow, atCol};
  if (mPlay && mPlay->Apply(slide) == PlayModel::EStep::Refused) {
    // The view took a drop the rules do not allow: the play's board stands.
    Engine::Log::Warning("Put-down refused: " + PlayModel::PutDownText(slide));
    ShowPlayBoard();
    return;
  }
  EventMgr::FireEvent("OnBlockPutDown", id ? PlayModel::PutDownText(slide) : std::string());
}

void GameLogic::ShowPlayBoard() {
  if (!mPlay || !mBoard || !mBoard->mBoardData) return;
  auto data = DataOfBoard::BoardData::CreateFromSnapshot(*mPlay->Board().CreateSnapshot());
  if (!data) return;
  data->mBoardMoves = mBoard->mBoardData->mBoardMoves;
  data->mUseSteps = mBoard->mBoardData->mUseSteps;
  mBoard->LoadBoardData(std::move(data), false);
}

int GameLogic::StarsFor(int moves, int solution) { return PlayModel::StarsFor(moves, solution); }

void GameLogic::UpdateAndSaveCurLevelStarsAndBestMoves(int moves) {
  if (!mCurLevelData) return;
  const std::optional<int> shortest = mPlay ? mPlay->Shortest() : std::optional<int>(0);
  mCurPlayIsBestMoves = false;
  mCurPlayStars = PlayModel::StarsFor(moves, shortest);
  mCurPlayIsBestMoves = shortest && moves <= *shortest;
  LevelCategoryPackMgr::SetLevelStars(mCurLevelData->LevelID(), mCurPlayStars, moves, mCurPlayIsBestMoves, true);
}
