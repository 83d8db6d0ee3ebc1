#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/BoardData.h"
#include "board/BoardMoves.h"
#include "board/BoardSnapshot.h"
#include "engine/core/Signal.h"

// One slide as a front end reports it: a block's left-top cell before and
// after. A drag, a key or a scripted move all end in one of these.
struct PlaySlide {
  uint8_t mBlockID = 0;
  uint8_t mFromRow = 0;
  uint8_t mFromCol = 0;
  uint8_t mToRow = 0;
  uint8_t mToCol = 0;
};

// The rules of one play of one board, apart from any screen: the start, the
// current board, the history of counted moves for undo, the move count, the
// win and the stars against the shortest solution's length. Every front end
// (the play state, the picker's handler, the keyboard, the move guide, the
// script runner, the tests) reads and drives this one object.
//
// A move is one block sliding any distance along one axis. A slide of the
// same block along the same axis as the last counted move continues that
// move instead of counting again, so a block dragged in two goes, or slid
// cell by cell from the keyboard, is one move; undo steps back over a whole
// move with its continuations. A slide that leaves the board as the last
// counted move left it changes nothing.
class PlayModel {
 public:
  enum class EStep {
    // Not a slide the rules allow from the current board (or the play is
    // won): nothing changed.
    Refused,
    // Legal, but the board is where the last counted move left it.
    Unchanged,
    NewMove,
    Continued,
  };

  // Plays `start` (copied); the shortest solution's length, when known,
  // decides the stars.
  explicit PlayModel(const DataOfBoard::BoardData& start, std::optional<int> shortest = std::nullopt);

  const DataOfBoard::BoardData& Board() const { return *mBoard; }
  const DataOfBoard::BoardSnapshot& Start() const { return *mHistory.front(); }
  // The board after each counted move, the start first.
  const std::vector<DataOfBoard::BoardSnapshotPtr>& History() const { return mHistory; }
  int Moves() const { return mMoves; }
  bool IsWon() const { return mWon; }
  std::optional<int> Shortest() const { return mShortest; }
  // Known later for a board whose shortest solution is searched for.
  void SetShortest(std::optional<int> shortest) { mShortest = shortest; }

  EStep Apply(const PlaySlide& slide);
  // Back over the last counted move; false at the start or after the win.
  bool Undo();
  // The start again, no moves counted.
  void Restart();

  // 3 up to shortest + 2, 2 up to shortest + 5, 1 beyond; 0 while the
  // shortest length is unknown.
  int Stars() const { return StarsFor(mMoves, mShortest); }
  // No more moves than the shortest solution.
  bool IsBest() const { return mShortest && mMoves <= *mShortest; }
  static int StarsFor(int moves, std::optional<int> shortest);

  // How many moves of `solution`, replayed from the start, lead to the
  // current board; none when the board is off that path.
  std::optional<size_t> PathIndex(const DataOfBoard::BoardMoves& solution) const;

  // The text "OnBlockPutDown" carries for a slide: the block id, then "|v"
  // when it changed row, else "|h" when it changed column.
  static std::string PutDownText(const PlaySlide& slide);

  // After every slide the rules allowed, with what it was.
  Engine::Signal<const PlaySlide&, EStep> Slid;
  // The board was set back by an undo or a restart.
  Engine::Signal<> Reset;
  Engine::Signal<> Won;

 private:
  bool IsLegal(const PlaySlide& slide) const;
  bool RedOnExit() const;

  std::unique_ptr<DataOfBoard::BoardData> mBoard;
  std::vector<DataOfBoard::BoardSnapshotPtr> mHistory;
  std::optional<int> mShortest;
  int mMoves = 0;
  bool mWon = false;
  // The block and axis of the last counted move, which a slide continues.
  std::string mLastMoveText;
};
