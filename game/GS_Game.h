#pragma once

#include <any>
#include <string>
#include <vector>

#include "board/BoardSnapshot.h"
#include "game/LogicStateBase.h"

namespace Engine {
class Object;
class Text;
}  // namespace Engine

// The state "Game", in which the level is played: block picking is on while
// it is shown; every put-down that is a new move is counted and its board
// kept in the history; the red block reaching the exit wins, slides out and
// hands over to "Result".
class GS_Game : public LogicStateBase {
 public:
  static GS_Game* mInstance;

  // Set in the scene.
  Engine::Object* m_GameUI = nullptr;
  Engine::Text* m_CurMovesText = nullptr;

  int mCurMoves = 0;
  std::vector<DataOfBoard::BoardSnapshotPtr> mHistoryList;
  std::string mLastPutdownParam;

  void OnStateEnter(const std::string& param) override;
  void OnStateExit(const std::string& param) override;
  void OnBlockPutDown(const std::any& param);

 protected:
  void OnCreated() override;
  void OnShown() override;
  void OnHidden() override;
  void OnDestroyed() override;

 private:
  void RefreshMovesText();
  void OnGameWin();
  Engine::Routine ExitAnimation();
};
