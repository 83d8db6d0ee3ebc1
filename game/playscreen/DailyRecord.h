#pragma once

#include <string>

#include "solver/layouts/DailyPuzzle.h"

// What the player keeps of the daily puzzles, in the preferences: each
// date's puzzle code once it was made (so it is made once), the best result
// per date (moves and stars), and the streak of days solved one after the
// other. A day missed ends the streak: it counts only while the last day
// solved is today or yesterday.
class DailyRecord {
 public:
  using Date = DailyPuzzle::Date;

  // Today by the device's local clock.
  static Date Today();

  // The date's puzzle code, made now and kept when it is asked for the first
  // time; empty when no puzzle could be made.
  static std::string CodeOf(const Date& date);
  // The best result of a date: moves (0 for none) and stars.
  static int Moves(const Date& date);
  static int Stars(const Date& date);
  // Days solved in a row up to `today` (0 when neither today nor yesterday
  // was solved).
  static int Streak(const Date& today);

  // A win on a date's puzzle: keeps the better result and counts the day
  // into the streak (once a day). Saves.
  static void RecordWin(const Date& date, int moves, int stars);
};
