/*
 * Starts plays of the "Game" scene and keeps the board view, the rules model and the stored
 * results in step. The static functions check a level, a code or a date, and Load passes the
 * resulting PlayRequest along as the scene's argument. OnStart in the new scene reads it back, and
 * CreateNewGame builds the board and its PlayModel from it. From then on BlockPicker reports each
 * put-down here, and the PlayModel decides whether it stands. mCurLevelData, shared with
 * PlayedLevel, is set for a catalogue level and null for a code, and this decides where the board
 * comes from and where the result is saved.
 */
#include "game/playscreen/GameLogic.h"

#include <any>
#include <string>
#include <vector>

#include "board/BlockData.h"
#include "board/PuzzleCode.h"
#include "data/preferences/CryptoPrefs.h"
#include "data/tables/StringMgr.h"
#include "game/playscreen/DailyRecord.h"
#include "game/playscreen/GS_Game.h"
#include "game/playscreen/MenuReturn.h"
#include "services/tips/GameTipMgr.h"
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
#include "solver/search/ExactStrategy.h"

GameLogic* GameLogic::mInstance = nullptr;
bool GameLogic::mUseMoveGuide = false;

namespace {

std::string CodeBestMovesKey(const std::string& code) { return "CodeBestMoves_" + code; }
std::string CodeStarsKey(const std::string& code) { return "CodeStars_" + code; }

// As far as a code's search may hold up its load (a fraction of a second):
// the sets of every shipped board fit, so nearly every code arrives with
// its par, and a board without a solution is refused before it shows.
constexpr uint64_t kCheckStates = 500'000;

}  // namespace

void GameLogic::LoadLevel(uint16_t levelID) {
  // The flag is static, so it survives the scene load that follows and is used up by OnStart.
  if (levelID == 1 || levelID == 2) mUseMoveGuide = true;
  Level* level = LevelCategoryPackMgr::GetLevel(levelID);
  if (!level) {
    Engine::Log::Error("No level id equals " + std::to_string(levelID) + " in Level.xml");
    return;
  }
  Load(PlayRequest::ForLevel(levelID));
}

std::optional<PlayRequest> GameLogic::CheckCode(const std::string& code, std::string* error) {
  auto board = DataOfBoard::PuzzleCode::Decode(code, error);
  if (!board) return std::nullopt;
  // A red block already on the exit leaves nothing to play, so such a board is refused before any
  // search is spent on it.
  if (board->GetRedBlock()->HasCell(board->GetExitCell())) {
    if (error) *error = StringMgr::Get("谜题已解");
    return std::nullopt;
  }
  // The same board always under the same code, however it was written.
  PlayRequest request = PlayRequest::ForCode(DataOfBoard::PuzzleCode::Encode(*board));
  ExactSearchLimits limits;
  limits.maxStates = kCheckStates;
  std::vector<DataOfBoard::BoardSnapshotPtr> chain;
  const ExactSearchResult searched = ExactStrategy::Run(*board, limits, chain);
  // Only a proof that no solution exists refuses the board. A search that stops at its limit lets
  // the request through without mSolution, and CreateNewGame then starts the background search.
  if (searched.mOutcome == EExactOutcome::NoSolution) {
    Engine::Log::Warning("Puzzle code " + request.mCode + ": this board has no solution");
    if (error) *error = StringMgr::Get("谜题无解");
    return std::nullopt;
  }
  if (searched.mOutcome == EExactOutcome::Solved) {
    request.mSolution = std::make_shared<DataOfBoard::BoardMoves>(DataOfBoard::BoardMoves::CreateFromSnapshotList(chain));
  }
  return request;
}

bool GameLogic::LoadBoardCode(const std::string& code, std::string* error) {
  auto request = CheckCode(code, error);
  if (!request) return false;
  Load(std::move(*request));
  return true;
}

std::optional<PlayRequest> GameLogic::CheckDaily(const DailyPuzzle::Date& date, std::string* error) {
  const std::string code = DailyRecord::CodeOf(date);
  if (code.empty()) {
    if (error) *error = "no daily puzzle for " + DailyPuzzle::Text(date);
    return std::nullopt;
  }
  // Going through CheckCode gives a daily puzzle the same checks and the same stored form of its
  // code. Only afterwards is the request marked as daily, which makes SaveCodeResult record the
  // win under its date too.
  auto request = CheckCode(code, error);
  if (!request) return std::nullopt;
  request->mKind = PlayRequest::EKind::Daily;
  request->mDate = date;
  return request;
}

bool GameLogic::LoadDaily(const DailyPuzzle::Date& date, std::string* error) {
  auto request = CheckDaily(date, error);
  if (!request) return false;
  Load(std::move(*request));
  return true;
}

void GameLogic::Load(PlayRequest request) {
  if (request.IsLevel()) {
    // The level in play travels with the catalogue: the browser and the board's art read it.
    GlobalData::sCurLevel = request.mLevelID;
    // Set before the scene loads, because the new scene's OnStart and CreateNewGame read it.
    mCurLevelData = LevelCategoryPackMgr::GetLevel(request.mLevelID);
  } else {
    // Without this, a code played after a level would load that level's board and save its result
    // to the catalogue.
    mCurLevelData = nullptr;
  }
  Engine::SceneManager::LoadScene(kSceneName, std::move(request));
}

// The running instance's request is preferred to the scene's argument, because OnParSearched may
// have added the solution to it since the load.
void GameLogic::PlayAgain() { Load(mInstance ? mInstance->mRequest : ActiveRequest()); }

PlayRequest GameLogic::ActiveRequest() {
  const auto& scenes = Engine::SceneManager::Current();
  if (scenes.GetActiveSceneName() == kSceneName) {
    // The pointer form of any_cast gives null for an empty argument or one of another type, so
    // such a scene falls through to the current level.
    if (const auto* request = std::any_cast<PlayRequest>(&scenes.GetActiveSceneArgument())) return *request;
  }
  return PlayRequest::ForLevel(mCurLevelData ? mCurLevelData->LevelID() : 0);
}

int GameLogic::CodeBestMoves(const std::string& code) { return CryptoPrefs::GetInt(CodeBestMovesKey(code), 0); }

int GameLogic::CodeStars(const std::string& code) { return CryptoPrefs::GetInt(CodeStarsKey(code), 0); }

std::string GameLogic::CurBoardCode() const {
  // Taken from the start of the play, so the code stays the same however many moves were made. It
  // is empty while there is no play.
  return mPlay ? DataOfBoard::PuzzleCode::Encode(*DataOfBoard::BoardData::CreateFromSnapshot(mPlay->Start())) : std::string();
}

void GameLogic::OnCreated() { mInstance = this; }

void GameLogic::OnDestroyed() {
  // An instance that has already taken over the pointer keeps it.
  if (mInstance == this) mInstance = nullptr;
}

void GameLogic::OnStart() {
  // Read before the base class starts, so whatever runs there can already ask for the request.
  mRequest = ActiveRequest();
  LogicStateMachine::OnStart();
  if (mCurLevelData || !mRequest.IsLevel()) {
    CreateNewGame();
  } else {
    Engine::Log::Error("GameLogic.mCurLevelData==null");
  }
  if (m_MoveGuide) m_MoveGuide->GetObject()->SetShown(mUseMoveGuide);
  // The guide is shown for one start only. PlayAgain does not go through LoadLevel, so a restart
  // of level 1 does not turn it on again.
  mUseMoveGuide = false;
  EventMgr::FireEvent("UpdateOnlineRewardBtnPos", std::string("Game"));
}

void GameLogic::CreateNewGame() {
  if (mBoard) Engine::Object::Destroy(mBoard->GetObject());
  mBoard = mCurLevelData        ? BoardLoader::LoadBoardFromResources(mCurLevelData->LevelID(), true)
           : mRequest.IsLevel() ? nullptr
                                : CreateCodeBoard();
  if (mBoard && m_BoardCreatePosition) mBoard->GetObject()->SetPosition(m_BoardCreatePosition->GetPosition());
  if (mBoard && mBoard->mBoardData) {
    const auto& moves = mBoard->mBoardData->mBoardMoves;
    // Three cases: known moves give their count, a level without them gets 0, and a code without
    // them stays empty, meaning that the par is unknown.
    std::optional<int> shortest;
    if (moves) {
      shortest = static_cast<int>(moves->Count());
    } else if (mCurLevelData) {
      shortest = 0;
    }
    mPlay = std::make_unique<PlayModel>(*mBoard->mBoardData, shortest);
    if (!mCurLevelData && !moves) {
      const HintSearch::Budget budget = HintFromHere::Budget();
      mParSearch.Start(*mBoard->mBoardData, budget.mMaxMoves, [this](const HintSearch& search) { OnParSearched(search); });
    }
  } else {
    mPlay.reset();
  }
  BlockPicker::Init([this](BlockDragInfo& dragInfo, uint8_t atRow, uint8_t atCol) {
    OnBlockPutDown(dragInfo, atRow, atCol);
  });
  BlockPicker::SetBoard(mBoard);
  // Nothing in this class turns picking on again, so a new board cannot be played until another
  // part enables it.
  BlockPicker::SetEnabled(false);
  SoundMgr::PlaySoundEffect("GameStart", 1.0f);
}

Board* GameLogic::CreateCodeBoard() {
  std::string error;
  auto data = DataOfBoard::PuzzleCode::Decode(mRequest.mCode, &error);
  if (!data) {
    Engine::Log::Error("Puzzle code " + mRequest.mCode + ": " + error);
    return nullptr;
  }
  if (mRequest.mSolution) {
    // The moves must be attached before LoadBoardData takes the data over. CreateNewGame finds
    // them there and then needs no background search.
    data->mBoardMoves = mRequest.mSolution;
    data->mUseSteps = static_cast<uint16_t>(mRequest.mSolution->Count());
  }
  // The board type is the number of rows less 5, so a board of 6 rows gives the value 1.
  Board* board = Board::CreateBoard(static_cast<GlobalDefine::EBoardType>(data->Row() - 5));
  if (board) board->LoadBoardData(std::move(data), true);
  return board;
}

void GameLogic::OnParSearched(const HintSearch& search) {
  switch (search.Status()) {
    case HintSearch::EStatus::Solved:
      Engine::Log::Info("Puzzle code " + mRequest.mCode + ": " + std::to_string(search.Solution()->Count()) + " moves");
      // The par arrives in the middle of a play, so it goes to the board's data, to the PlayModel,
      // to the request and to the moves text, which must all agree.
      if (mBoard && mBoard->mBoardData) {
        mBoard->mBoardData->mBoardMoves = search.Solution();
        mBoard->mBoardData->mUseSteps = static_cast<uint16_t>(search.Solution()->Count());
      }
      if (mPlay) mPlay->SetShortest(static_cast<int>(search.Solution()->Count()));
      // A restart need not search again.
      mRequest.mSolution = search.Solution();
      if (GS_Game::mInstance) GS_Game::mInstance->RefreshMovesText();
      break;
    // This is reached only by a board that the search before the load could not settle. The player
    // is already in the scene, so a tip gives the reason and the menu is loaded.
    case HintSearch::EStatus::NoSolution:
      Engine::Log::Warning("Puzzle code " + mRequest.mCode + ": this board has no solution");
      GameTipMgr::AddTextTip("Puzzle code", "This board has no solution");
      MenuReturn::LoadMenu();
      break;
    default:
      Engine::Log::Warning("Puzzle code " + mRequest.mCode + ": the shortest solution is not known; no stars");
      break;
  }
}

void GameLogic::OnBlockPutDown(BlockDragInfo& dragInfo, uint8_t atRow, uint8_t atCol) {
  const Block* block = dragInfo.mHoldBlock ? dragInfo.mHoldBlock : dragInfo.mFromBlock;
  // The id 0 stands for no block. The event below then carries an empty text.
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
  // The data rebuilt from a snapshot replaces the board's old data, so the solution and its step
  // count are carried over first.
  data->mBoardMoves = mBoard->mBoardData->mBoardMoves;
  data->mUseSteps = mBoard->mBoardData->mUseSteps;
  mBoard->LoadBoardData(std::move(data), false);
}

int GameLogic::StarsFor(int moves, int solution) { return PlayModel::StarsFor(moves, solution); }

void GameLogic::SaveCodeResult(int moves) {
  mCurPlayStars = mPlay ? PlayModel::StarsFor(moves, mPlay->Shortest()) : 0;
  // The best mark needs a known par: with a par of 10, a win in 10 moves earns it and one in 11
  // does not.
  mCurPlayIsBestMoves = mPlay && mPlay->Shortest() && moves <= *mPlay->Shortest();
  const int best = CodeBestMoves(mRequest.mCode);
  // A stored 0 means no result yet, so the first win is always written. After a best of 12, a win
  // in 10 replaces it and a later 11 does not. Stars likewise only go up.
  if (best == 0 || moves < best) CryptoPrefs::SetInt(CodeBestMovesKey(mRequest.mCode), moves);
  if (mCurPlayStars > CodeStars(mRequest.mCode)) CryptoPrefs::SetInt(CodeStarsKey(mRequest.mCode), mCurPlayStars);
  CryptoPrefs::Save();
  if (mRequest.IsDaily()) DailyRecord::RecordWin(mRequest.mDate, moves, mCurPlayStars);
}

void GameLogic::UpdateAndSaveCurLevelStarsAndBestMoves(int moves) {
  if (!mCurLevelData && !mRequest.IsLevel()) {
    SaveCodeResult(moves);
    return;
  }
  if (!mCurLevelData) return;
  const std::optional<int> shortest = mPlay ? mPlay->Shortest() : std::optional<int>(0);
  mCurPlayIsBestMoves = false;
  mCurPlayStars = PlayModel::StarsFor(moves, shortest);
  // A par of 0 gives no best mark to a real play: a win in 8 moves fails 8 <= 0.
  mCurPlayIsBestMoves = shortest && moves <= *shortest;
  LevelCategoryPackMgr::SetLevelStars(mCurLevelData->LevelID(), mCurPlayStars, moves, mCurPlayIsBestMoves, true);
}
