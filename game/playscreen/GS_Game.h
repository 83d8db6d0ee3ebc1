#pragma once

#include <any>
#include <ctime>
#include <string>
#include <vector>

#include "engine/core/Subscription.h"
#include "board/BoardMoves.h"
#include "board/BoardSnapshot.h"
#include "game/playscreen/HintFromHere.h"
#include "game/playscreen/LogicStateBase.h"
#include "play/PlayModel.h"

namespace Engine {
class Object;
class Text;
}  // namespace Engine

// The state "Game", in which the level is played: block picking is on while
// it is shown; the counter follows the play's moves (the game controller's
// PlayModel counts them and keeps the history for undo); restart, hint,
// pause and a screenshot are offered; the red block reaching the exit wins,
// slides out and hands over to "Result".
class GS_Game : public LogicStateBase {
 public:
  static GS_Game* mInstance;
  static constexpr float kPageDelay = 1.0f;
  static constexpr float kExitDistance = 5.0f;
  static constexpr float kExitSpeed = 10.0f;

  // Set in the scene.
  Engine::Object* m_GameUI = nullptr;
  Engine::Object* m_PauseUI = nullptr;
  Engine::Text* m_CurMovesText = nullptr;
  // The heading's stars, crown and middle star's place, shared with the
  // ready state's stored result; during play they show the stars in reach.
  std::vector<Engine::Object*> m_Stars;
  Engine::Object* m_Crown = nullptr;
  Engine::Object* m_MiddleStarBg = nullptr;
  // The sign on the hint button while its search runs.
  Engine::Object* m_HintCalculating = nullptr;

  bool mSendBeginPage = false;

  // The play's moves so far; 0 without a play.
  int CurMoves() const;
  // The counter: moves, "/" and the shortest solution's length ("?" while
  // it is not known).
  void RefreshMovesText();
  // A hint's search from the player's board is running.
  bool IsHintCalculating() const { return mHint.IsRunning(); }

  void OnStateEnter(const std::string& param) override;
  void OnStateExit(const std::string& param) override;

  void OnPauseBtn();
  void OnUseTipBtn();
  void OnRestartBtn();
  void OnUndoBtn();
  void OnTakeScreenShot();

  // "SC_" and the local date and time as 14 digits, the hour on the 12-hour clock.
  static std::string ScreenShotName(const std::tm& local);

 protected:
  void OnCreated() override;
  void OnShown() override;
  void OnHidden() override;
  void OnDestroyed() override;

 private:
  void OnSlid(PlayModel::EStep step);
  void ShowStarsInReach();
  void StartHintSearch();
  void OnHintSearched(const HintSearch& search, const DataOfBoard::BoardSnapshotPtr& searched);
  // Spends a hint item and guides along the moves from move `fromIndex`.
  void GuideAlong(std::shared_ptr<const DataOfBoard::BoardMoves> moves, size_t fromIndex);
  void ShowHintCalculating(bool shown);
  void OnGameWin();
  Engine::Routine ExitAnimation();
  Engine::Routine BeginPageLater();
  Engine::Subscription mSlid;
  Engine::Subscription mWin;
  HintFromHere mHint;
};
