#pragma once

#include <cstdint>
#include <memory>

#include "game/playscreen/LogicStateMachine.h"
#include "play/PlayModel.h"

class Board;
class BlockDragInfo;
class Level;
class MoveGuide;

// The game scene's state machine and controller. It keeps, across scene
// loads, which level is played and whether the move guide must be shown;
// when the scene starts it builds that level's board and wires the block
// picker to itself, turns every put-down into the event "OnBlockPutDown",
// and at the end of a won play turns the moves into stars and a best mark
// saved in the catalogue. The rules of the play itself are the PlayModel's:
// every put-down is a slide applied to it, and the states read it. Its states are the ready state (the startup
// state), "Game" and "Result".
class GameLogic : public LogicStateMachine {
 public:
  enum class EGameResult { NotYet = 0, Win = 1, Lose = 2 };

  static constexpr const char* kSceneName = "Game";

  static GameLogic* mInstance;
  static Level* mCurLevelData;
  static bool mUseMoveGuide;

  EGameResult mGameResult = EGameResult::NotYet;
  Board* mBoard = nullptr;
  // The play of the board; made with the board.
  std::unique_ptr<PlayModel> mPlay;
  // Set in the scene.
  Engine::Object* m_BoardCreatePosition = nullptr;
  MoveGuide* m_MoveGuide = nullptr;
  int mCurPlayStars = 0;
  bool mCurPlayIsBestMoves = false;
  int mUsedMovesWhenFinish = 0;

  // Makes the level current and loads the scene "Game"; the first two levels
  // always start with the move guide.
  static void LoadLevel(uint16_t levelID);
  // Stars for a play of `moves` on a level whose solution has `solution`
  // moves, and whether it earns the best mark.
  static int StarsFor(int moves, int solution);

  void CreateNewGame();
  // The board view shows the play's board again (after an undo).
  void ShowPlayBoard();
  void OnBlockPutDown(BlockDragInfo& dragInfo, uint8_t atRow, uint8_t atCol);
  void UpdateAndSaveCurLevelStarsAndBestMoves(int moves);

 protected:
  void OnCreated() override;
  void OnStart() override;
  void OnDestroyed() override;
};
