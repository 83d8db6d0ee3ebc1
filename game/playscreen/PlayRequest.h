#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "board/BoardMoves.h"
#include "solver/layouts/DailyPuzzle.h"

// What the Game scene is asked to play: a shipped level, the board of a
// puzzle code, or a date's daily puzzle (a code too, with its date). It is
// the argument of the scene's load, so a restart hands the same request on
// and nothing about the board waits in a static between scenes.
struct PlayRequest {
  enum class EKind : uint8_t { Level, Code, Daily };

  EKind mKind = EKind::Level;
  uint16_t mLevelID = 0;
  // The start's code, in its one written form; Code and Daily.
  std::string mCode;
  DailyPuzzle::Date mDate;
  // The shortest solution, when it was found before the load; a code board
  // without one searches for it in the background.
  std::shared_ptr<const DataOfBoard::BoardMoves> mSolution;

  static PlayRequest ForLevel(uint16_t levelID) {
    PlayRequest request;
    request.mLevelID = levelID;
    return request;
  }
  static PlayRequest ForCode(std::string code) {
    PlayRequest request;
    request.mKind = EKind::Code;
    request.mCode = std::move(code);
    return request;
  }

  bool IsLevel() const { return mKind == EKind::Level; }
  bool IsDaily() const { return mKind == EKind::Daily; }
};
