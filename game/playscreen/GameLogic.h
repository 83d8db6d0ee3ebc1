#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/playscreen/HintFromHere.h"
#include "game/playscreen/LogicStateMachine.h"
#include "solver/DailyPuzzle.h"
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
// every put-down is a slide applied to it, and the states read it. Its
// states are the ready state (the startup state), "Game" and "Result".
//
// Instead of a catalogue level it can play the board of a puzzle code: the
// shortest solution is then searched for in the background, and once known
// the counter, the stars, the hint and the guide work as for a level; a
// board whose search runs past its budget is played without a par and
// without stars. Results of codes are kept per code, apart from the
// catalogue's.
class GameLogic : public LogicStateMachine {
 public:
  enum class EGameResult { NotYet = 0, Win = 1, Lose = 2 };

  static constexpr const char* kSceneName = "Game";

  static GameLogic* mInstance;
  static Level* mCurLevelData;
  static bool mUseMoveGuide;
  // The puzzle code being played instead of a catalogue level; empty for a
  // level. Outlives the scene as the level does.
  static std::string sBoardCode;
  // The date whose daily puzzle sBoardCode is; none for another code.
  static std::optional<DailyPuzzle::Date> sDailyDate;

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
  // Makes the board of a puzzle code current and loads the scene "Game";
  // false, changing nothing, with the reason in *error for a code that names
  // no puzzle or a board already solved.
  static bool LoadBoardCode(const std::string& code, std::string* error);
  // Plays the daily puzzle of a date (made and kept the first time); false
  // with the reason when none could be made.
  static bool LoadDaily(const DailyPuzzle::Date& date, std::string* error);
  // The best result stored for a puzzle code: moves (0 for none) and stars.
  static int CodeBestMoves(const std::string& code);
  static int CodeStars(const std::string& code);
  // The code of the board being played (its start), level or puzzle code.
  std::string CurBoardCode() const;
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

 private:
  Board* CreateCodeBoard();
  void OnParSearched(const HintSearch& search);
  void SaveCodeResult(int moves);

  // The search for a code's shortest solution.
  HintFromHere mParSearch;
};
