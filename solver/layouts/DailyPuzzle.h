#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "board/BoardData.h"

// One puzzle a calendar date, the same for every player on every platform:
// the date alone decides it. Its weekday picks the board size and the range
// of moves aimed at, rising through the week (Monday 15-20 moves on 6x6,
// Thursday 27-33 on 7x7, Sunday 40-48 on 8x8).
//
// A climb over layouts from a fresh random one (the expert tier's way)
// needs thousands of layouts to reach the harder aims, far more than a
// player's machine can measure in the two seconds the daily may take; and
// a climb cut short ends anywhere below its aim. So each weekday has a few
// fixed layouts in range, found once by the expert climb with fixed seeds
// and written down as puzzle codes, and the date walks from one of them:
// each step changes the layout one way (adds a block, removes one, or moves
// one elsewhere), measures its hardest start exactly with the Unsolver, and
// moves there when that start's length is still in the weekday's range. A
// fixed number of steps keeps the time bounded whatever the draws, and the
// range holds at every step, so every date reaches its weekday's aim; the
// hardest start of the layout the walk ends on is the puzzle, with its
// shortest solution.
//
// Every decision is an integer drawn from DailyRandom: no standard library
// distribution, no floating point, no clock, so the puzzle of a date never
// changes. A change of any rule here or of the layouts changes the puzzles:
// the tests pin one.
class DailyPuzzle {
 public:
  struct Date {
    int year = 1970;
    int month = 1;
    int day = 1;
    bool operator==(const Date&) const = default;
  };

  struct Tier {
    uint8_t size = 6;
    // The range of the hardest start's length.
    int aim = 15;
    int most = 20;
    // Layouts the walk unsolves.
    int steps = 0;
    // A layout whose set holds more states is passed over.
    size_t maxStates = 0;
  };

  struct Result {
    // The start with its shortest solution and mUseSteps; null when the
    // climb met no solvable layout at all.
    std::unique_ptr<DataOfBoard::BoardData> mBoard;
    std::string mCode;
    int mMoves = 0;
    // Layouts unsolved, and how many steps the walk took.
    int mLayouts = 0;
    int mChanges = 0;
  };

  // "2026-12-25"; nothing for any other form or a day the month lacks.
  static std::optional<Date> Parse(std::string_view text);
  static std::string Text(const Date& date);
  // Days since 1970-01-01 (negative before), in the proleptic Gregorian
  // calendar.
  static int64_t DaysSinceEpoch(const Date& date);
  // 0 Monday … 6 Sunday.
  static int Weekday(const Date& date);
  static Tier TierFor(int weekday);
  // The layouts a weekday's walk may start from, as puzzle codes.
  static std::span<const char* const> StartsFor(int weekday);

  static Result Build(const Date& date);
};
