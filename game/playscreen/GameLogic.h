#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "data/catalogue/PlayedLevel.h"
#include "game/playscreen/HintFromHere.h"
#include "game/playscreen/LogicStateMachine.h"
#include "game/playscreen/PlayRequest.h"
#include "solver/layouts/DailyPuzzle.h"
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
// What it plays is the scene's request (PlayRequest). Instead of a catalogue
// level it can play the board of a puzzle code: the code is searched before
// the scene loads, so a board with no solution is refused there and the par
// is known from the first frame; a board too large for that search is
// searched further in the background, and once known the counter, the
// stars, the hint and the guide work as for a level; a board whose search
// runs past its budget is played without a par and without stars. Results
// of codes are kept per code, apart from the catalogue's.
class GameLogic : public LogicStateMachine {
 public:
  enum class EGameResult { NotYet = 0, Win = 1, Lose = 2 };

  static constexpr const char* kSceneName = "Game";

  static GameLogic* mInstance;
  static inline Level*& mCurLevelData = PlayedLevel::sLevel;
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
  // Loads the scene "Game" for the board of a puzzle code; false, changing
  // nothing, with the reason for the player in *error for a code that names
  // no puzzle, a board already solved or one without a solution.
  static bool LoadBoardCode(const std::string& code, std::string* error);
  // Plays the daily puzzle of a date (made and kept the first time); false
  // with the reason when none could be made.
  static bool LoadDaily(const DailyPuzzle::Date& date, std::string* error);
  // The request of a code (its solution searched for as far as a load can
  // wait); nothing, with the reason for the player, when it must be refused.
  static std::optional<PlayRequest> CheckCode(const std::string& code, std::string* error);
  // The same for the daily puzzle of a date, made and kept the first time.
  static std::optional<PlayRequest> CheckDaily(const DailyPuzzle::Date& date, std::string* error);
  // Loads the scene "Game" for a request checked already.
  static void Load(PlayRequest request);
  // The same request again, from its start (restart, play again).
  static void PlayAgain();
  // What the active Game scene was asked to play: its load's request, or the
  // level of mCurLevelData for a scene loaded without one.
  static PlayRequest ActiveRequest();
  // The best result stored for a puzzle code: moves (0 for none) and stars.
  static int CodeBestMoves(const std::string& code);
  static int CodeStars(const std::string& code);
  const PlayRequest& Request() const { return mRequest; }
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

  PlayRequest mRequest;
  // The search for a code's shortest solution, when the load could not wait
  // for it.
  HintFromHere mParSearch;
};
