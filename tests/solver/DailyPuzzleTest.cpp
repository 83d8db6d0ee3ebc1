/*
 * Checks the daily puzzle from date to board: how a date is read, written and numbered, the exact
 * board one date yields, and the size and move range each weekday asks for. Boards from Build are
 * held against the tier that TierFor gives for the weekday, and one of them also against a
 * separate ExactSearch run. The start layouts are decoded and run through the Unsolver to see that
 * they fit the same tiers. Weekdays count from Monday as 0 to Sunday as 6.
 */
#include <gtest/gtest.h>

#include "board/PuzzleCode.h"
#include "solver/layouts/DailyPuzzle.h"
#include "solver/search/ExactSearch.h"
#include "solver/layouts/Unsolver.h"

using Date = DailyPuzzle::Date;

TEST(DailyPuzzle, DatesReadWriteAndFallOnTheirWeekdays) {
  struct Case {
    const char* text;
    int64_t days;
    int weekday;
  };
  // Day 0 is a Thursday, hence weekday 3; the day before it is -1 and must still give a weekday
  // from 0 to 6. The year 2000 has a 29 February because 400 divides it.
  const Case cases[] = {{"1970-01-01", 0, 3},     {"1969-12-31", -1, 2},    {"2000-02-29", 11016, 1},
                        {"2024-02-29", 19782, 3}, {"2026-12-21", 20808, 0}, {"2026-12-25", 20812, 4}};
  for (const Case& c : cases) {
    const auto date = DailyPuzzle::Parse(c.text);
    ASSERT_TRUE(date) << c.text;
    EXPECT_EQ(DailyPuzzle::Text(*date), c.text);
    EXPECT_EQ(DailyPuzzle::DaysSinceEpoch(*date), c.days) << c.text;
    EXPECT_EQ(DailyPuzzle::Weekday(*date), c.weekday) << c.text;
  }
  // 1900 is no leap year, as 100 divides it but 400 does not. The others fail on month 13, a 31
  // April, a one-digit month, the separators, and a short year with a stray letter.
  for (const char* bad : {"1900-02-29", "2026-13-01", "2026-04-31", "2026-1-01", "2026/01/01", "26-01-01x"}) {
    EXPECT_FALSE(DailyPuzzle::Parse(bad)) << bad;
  }
}

TEST(DailyPuzzle, AFixedDateGivesAFixedBoardWhoseSolutionIsShortest) {
  // Every player's puzzle of this date, on every build: it must never change.
  const Date monday{2026, 12, 21};
  const DailyPuzzle::Result result = DailyPuzzle::Build(monday);
  ASSERT_TRUE(result.mBoard);
  EXPECT_EQ(result.mCode, "1GGJFVwkAQAAAEAAB");
  EXPECT_EQ(result.mMoves, 18);
  EXPECT_EQ(result.mBoard->Row(), 6);
  EXPECT_EQ(DataOfBoard::PuzzleCode::Encode(*result.mBoard), result.mCode);
  EXPECT_TRUE(result.mBoard->StoredSolutionProblem().empty()) << result.mBoard->StoredSolutionProblem();
  EXPECT_EQ(static_cast<int>(result.mBoard->mBoardMoves->Count()), result.mMoves);

  // The exact search, every move explored, finds nothing shorter.
  std::vector<DataOfBoard::BoardSnapshotPtr> chain;
  const ExactSearchResult exact = ExactSearch::Run(*result.mBoard, {}, chain);
  ASSERT_EQ(exact.mOutcome, EExactOutcome::Solved);
  EXPECT_EQ(exact.mMoves, result.mMoves);

  EXPECT_EQ(DailyPuzzle::Build(monday).mCode, result.mCode) << "the date alone decides";
}

TEST(DailyPuzzle, EveryDayOfAWeekLandsInItsWeekdaysRangeAndTheRangesRise) {
  const uint8_t sizes[] = {6, 6, 6, 7, 7, 7, 8};
  for (int weekday = 0; weekday < 7; ++weekday) {
    const auto tier = DailyPuzzle::TierFor(weekday);
    EXPECT_EQ(tier.size, sizes[weekday]) << weekday;
    EXPECT_LE(tier.aim, tier.most) << weekday;
    // Sizes repeat within the week, so the aim must rise strictly to set neighbouring days apart.
    if (weekday > 0) {
      EXPECT_GT(tier.aim, DailyPuzzle::TierFor(weekday - 1).aim) << weekday;
    }
    // 4 January 2027 is a Monday, so the days run to Sunday the 10th.
    const DailyPuzzle::Result day = DailyPuzzle::Build({2027, 1, 4 + weekday});
    ASSERT_TRUE(day.mBoard) << weekday;
    EXPECT_EQ(day.mBoard->Row(), tier.size) << weekday;
    EXPECT_GE(day.mMoves, tier.aim) << weekday;
    EXPECT_LE(day.mMoves, tier.most) << weekday;
  }
}

TEST(DailyPuzzle, EveryStartOfAWalkIsInItsWeekdaysRange) {
  // A start out of range would end its walks there: the walk keeps only
  // layouts in range, and keeps the start when it finds none.
  Unsolver unsolver;
  for (int weekday = 0; weekday < 7; ++weekday) {
    const auto tier = DailyPuzzle::TierFor(weekday);
    ASSERT_FALSE(DailyPuzzle::StartsFor(weekday).empty()) << weekday;
    for (const char* code : DailyPuzzle::StartsFor(weekday)) {
      const auto board = DataOfBoard::PuzzleCode::Decode(code);
      ASSERT_TRUE(board) << code;
      EXPECT_EQ(board->Row(), tier.size) << code;
      const UnsolveResult unsolved = unsolver.Run(*board, tier.maxStates, false);
      // The move count is held against the range only after this outcome; any other ends the test
      // here.
      ASSERT_EQ(unsolved.mOutcome, UnsolveResult::EOutcome::Hardest) << code;
      EXPECT_GE(unsolved.mMoves, tier.aim) << code;
      EXPECT_LE(unsolved.mMoves, tier.most) << code;
    }
  }
}
