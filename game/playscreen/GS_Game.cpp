#include "game/playscreen/GS_Game.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "board/BoardData.h"
#include "data/catalogue/Level.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/timing/Wait.h"
#include "engine/log/Log.h"
#include "engine/ui/Text.h"
#include "game/boardview/Block.h"
#include "game/boardview/BlockPicker.h"
#include "game/boardview/Board.h"
#include "game/playscreen/GameLogic.h"
#include "game/playscreen/LogicStateMachine.h"
#include "game/boardview/MoveGuide.h"
#include "rewards/ads/AdManager.h"
#include "services/analytics/UmengMgr.h"
#include "services/events/EventMgr.h"
#include "services/helpers/PluginUtil.h"
#include "services/progress/GlobalData.h"
#include "services/scene/controls/ScreenCapture.h"
#include "services/sound/SoundMgr.h"

GS_Game* GS_Game::mInstance = nullptr;

namespace {

PlayModel* CurrentPlay() { return GameLogic::mInstance ? GameLogic::mInstance->mPlay.get() : nullptr; }

int SolutionLength() {
  const PlayModel* play = CurrentPlay();
  return play && play->Shortest() ? *play->Shortest() : 0;
}

}  // namespace

void GS_Game::OnCreated() { mInstance = this; }

void GS_Game::OnDestroyed() {
  if (mInstance == this) mInstance = nullptr;
}

void GS_Game::OnShown() {
  if (m_GameUI) m_GameUI->Show();
  BlockPicker::SetEnabled(true);
  StartRoutine(BeginPageLater());
}

Engine::Routine GS_Game::BeginPageLater() {
  co_await Engine::WaitForSeconds(kPageDelay);
  UmengMgr::PageBegin("Game");
  mSendBeginPage = true;
}

void GS_Game::OnHidden() {
  // At the scene's end the interface may already be gone.
  if (m_GameUI && !GetObject()->IsDying()) m_GameUI->Hide();
  mSlid.Reset();
  mWin.Reset();
  mHint.Cancel();
  ShowHintCalculating(false);
  BlockPicker::SetEnabled(false);
  if (mSendBeginPage) {
    UmengMgr::PageEnd("Game");
    mSendBeginPage = false;
  }
}

void GS_Game::OnStateEnter(const std::string& param) {
  (void)param;
  BlockPicker::SetEnabled(true);
  if (PlayModel* play = CurrentPlay()) {
    mSlid = play->Slid.Connect([this](const PlaySlide&, PlayModel::EStep step) { OnSlid(step); });
    mWin = play->Won.Connect([this] { OnGameWin(); });
  }
  RefreshMovesText();
  MoveGuide::Init(GameLogic::mInstance ? GameLogic::mInstance->mBoard : nullptr);
  if (GameLogic::mCurLevelData) UmengMgr::StartLevel(UmengMgr::LevelName(GameLogic::mCurLevelData->LevelID()));
}

void GS_Game::OnStateExit(const std::string& param) {
  (void)param;
  mSlid.Reset();
  mWin.Reset();
}

int GS_Game::CurMoves() const {
  const PlayModel* play = CurrentPlay();
  return play ? play->Moves() : 0;
}

void GS_Game::RefreshMovesText() {
  const PlayModel* play = CurrentPlay();
  const bool known = !play || play->Shortest();
  if (m_CurMovesText) {
    m_CurMovesText->mText = std::to_string(CurMoves()) + "/" + (known ? std::to_string(SolutionLength()) : "?");
  }
  ShowStarsInReach();
}

void GS_Game::ShowStarsInReach() {
  // A win from here earns at most this many; the player sees one go as the
  // moves pass each mark. The crown waits for the win.
  const PlayModel* play = CurrentPlay();
  const int stars = play ? PlayModel::StarsFor(play->Moves(), play->Shortest()) : 0;
  // Without a known shortest solution there is nothing to reach for.
  if (stars == 0) return;
  for (size_t i = 0; i < m_Stars.size(); ++i) {
    if (m_Stars[i]) m_Stars[i]->SetShown(static_cast<int>(i) < stars);
  }
  if (m_Crown) m_Crown->Hide();
  if (m_MiddleStarBg) m_MiddleStarBg->Show();
}

void GS_Game::OnSlid(PlayModel::EStep step) {
  const PlayModel* play = CurrentPlay();
  if (!play || step != PlayModel::EStep::NewMove) return;
  RefreshMovesText();
  // The winning move is handled by the win.
  if (!play->IsWon() && play->Moves() > SolutionLength()) EventMgr::FireEvent("MoveCountOverBestMoves");
}

void GS_Game::OnGameWin() {
  Engine::Log::Info("Game Win");
  GameLogic* logic = GameLogic::mInstance;
  if (logic) {
    logic->mGameResult = GameLogic::EGameResult::Win;
    logic->mUsedMovesWhenFinish = CurMoves();
  }
  BlockPicker::SetEnabled(false);
  if (logic) logic->UpdateAndSaveCurLevelStarsAndBestMoves(CurMoves());
  if (GameLogic::mCurLevelData) GlobalData::OnLevelPassed(GameLogic::mCurLevelData->LevelID());
  StartRoutine(ExitAnimation());
  SoundMgr::PlaySoundEffect("GameResult", 1.0f);
  PluginUtil::TouchFeedBack();
}

Engine::Routine GS_Game::ExitAnimation() {
  GameLogic* logic = GameLogic::mInstance;
  Block* red = logic && logic->mBoard ? logic->mBoard->GetRedBlock() : nullptr;
  if (red) {
    Engine::Object* object = red->GetObject();
    const float targetX = object->GetPosition().x + kExitDistance;
    while (object->GetPosition().x < targetX) {
      Engine::Vector3 position = object->GetPosition();
      position.x += kExitSpeed * Engine::Time::DeltaTime();
      object->SetPosition(position);
      co_await Engine::WaitForNextFrame();
    }
  }
  if (mStateMachine) mStateMachine->ChangeState("Result", "");
}

void GS_Game::OnUndoBtn() {
  if (MoveGuide::mInstance && MoveGuide::mInstance->GetObject()->IsShownInHierarchy()) {
    Engine::Log::Info("提示模式不能回退");
    return;
  }
  // A won level keeps its result (the play refuses): the red block is
  // already on its way out.
  PlayModel* play = CurrentPlay();
  if (!play || !play->Undo()) return;
  GameLogic::mInstance->ShowPlayBoard();
  RefreshMovesText();
}

void GS_Game::OnRestartBtn() {
  // Leaving the play drops a hint still searched for, at once: it must not
  // show its guide in the frame the scene still lasts.
  mHint.Cancel();
  ShowHintCalculating(false);
  GameLogic::PlayAgain();
}

void GS_Game::OnUseTipBtn() {
  if (MoveGuide::IsActive() || mHint.IsRunning()) return;
  if (GlobalData::TipItemCount() <= 0) {
    if (AdManager::IsAwardedAdValid()) {
      AdManager::ShowAwardedAd([] { GlobalData::AddTipItem(1, GlobalData::EItemSource::WatchAd); }, {}, false);
    }
    return;
  }
  GameLogic* logic = GameLogic::mInstance;
  const PlayModel* play = CurrentPlay();
  if (!logic || !logic->mBoard || !logic->mBoard->mBoardData || !play || play->IsWon()) return;
  // On the stored solution's path the guide simply goes on along it.
  const auto& stored = logic->mBoard->mBoardData->mBoardMoves;
  if (stored) {
    if (const auto index = play->PathIndex(*stored)) {
      GuideAlong(stored, *index);
      return;
    }
  }
  StartHintSearch();
}

void GS_Game::StartHintSearch() {
  const PlayModel* play = CurrentPlay();
  if (!play) return;
  const int bound = play->Moves() + (play->Shortest() ? *play->Shortest() : HintFromHere::Budget().mMaxMoves);
  auto searched = play->Board().CreateSnapshot();
  // The stored solution's states are known distances from the exit, which
  // cuts the search down (see HintSearch).
  std::vector<DataOfBoard::BoardSnapshotPtr> path;
  const GameLogic* logic = GameLogic::mInstance;
  if (logic && logic->mBoard && logic->mBoard->mBoardData && logic->mBoard->mBoardData->mBoardMoves) {
    path = HintSearch::PathOf(play->Start(), *logic->mBoard->mBoardData->mBoardMoves);
  }
  if (mHint.Start(play->Board(), bound,
                  [this, searched](const HintSearch& search) { OnHintSearched(search, searched); }, std::move(path))) {
    ShowHintCalculating(true);
  }
}

void GS_Game::OnHintSearched(const HintSearch& search, const DataOfBoard::BoardSnapshotPtr& searched) {
  ShowHintCalculating(false);
  // A restart or a next level asked for in this frame leaves the level at
  // its end: the answer would only spend the item on a guide nobody sees.
  if (Engine::SceneManager::Current().HasPendingLoad()) return;
  const PlayModel* play = CurrentPlay();
  if (!play || play->IsWon()) return;
  // The player moved on while it searched: search again from there.
  if (!play->Board().CreateSnapshot()->IsEqual(*searched)) {
    StartHintSearch();
    return;
  }
  if (search.Status() == HintSearch::EStatus::Solved) {
    GuideAlong(search.Solution(), 0);
    return;
  }
  Engine::Log::Warning("Hint search gave up after " + std::to_string(search.StatesVisited()) +
                       " states: the level restarts with the guide");
  if (GlobalData::UseTipItem()) {
    GameLogic::mUseMoveGuide = true;
    GameLogic::PlayAgain();
  }
}

void GS_Game::GuideAlong(std::shared_ptr<const DataOfBoard::BoardMoves> moves, size_t fromIndex) {
  GameLogic* logic = GameLogic::mInstance;
  if (!logic || !logic->m_MoveGuide || !GlobalData::UseTipItem()) return;
  logic->m_MoveGuide->GetObject()->Show();
  MoveGuide::Guide(logic->mBoard, std::move(moves), fromIndex);
}

void GS_Game::ShowHintCalculating(bool shown) {
  if (m_HintCalculating && !GetObject()->IsDying()) m_HintCalculating->SetShown(shown);
}

void GS_Game::OnPauseBtn() {
  if (m_PauseUI && !m_PauseUI->IsShownSelf()) m_PauseUI->Show();
}

std::string GS_Game::ScreenShotName(const std::tm& local) {
  const int hour12 = local.tm_hour % 12 == 0 ? 12 : local.tm_hour % 12;
  char digits[80];
  std::snprintf(digits, sizeof digits, "SC_%04d%02d%02d%02d%02d%02d", local.tm_year + 1900, local.tm_mon + 1,
                local.tm_mday, hour12, local.tm_min, local.tm_sec);
  return digits;
}

void GS_Game::OnTakeScreenShot() { ScreenCapture::Take(ScreenShotName(AdManager::LocalNow())); }
