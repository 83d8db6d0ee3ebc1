#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "board/BoardData.h"

// One puzzle a calendar date, the same for every player on every platform:
// the date alone decides it. Its weekday picks the board size and the
// number of moves aimed at, rising through the week (Monday 15 moves on
// 6x6 … Sunday 33 on 7x7; 8x8 boards take too long to climb on a phone); the days since 1970-01-01 seed a climb over
// layouts like the expert tier's: each step changes the layout one way
// (adds a block, removes one, or moves one elsewhere), measures its hardest
// start exactly with the Unsolver, and keeps the change when that start is
// longer (when as long, every other time; when a move or two shorter, one
// time in fifty, so the climb can leave a local top). The climb has a fixed
// number of steps and stops early at the aim; the hardest start of the best
// layout met is the puzzle, with its shortest solution.
//
// Every decision is an integer drawn from DailyRandom: no standard library
// distribution, no floating point, no clock, so the puzzle of a date never
// changes. A change of any rule here changes every puzzle: the tests pin one.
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
    int target = 15;
    // Layouts unsolved at most, and without a new best before a fresh start.
    int steps = 0;
    int patience = 0;
    // A layout whose set holds more states is passed over.
    size_t maxStates = 0;
  };

  struct Result {
    // The start with its shortest solution and mUseSteps; null when the
    // climb met no solvable layout at all.
    std::unique_ptr<DataOfBoard::BoardData> mBoard;
    std::string mCode;
    int mMoves = 0;
    int mLayouts = 0;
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

  static Result Build(const Date& date);
};
