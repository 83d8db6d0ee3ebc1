#include <gtest/gtest.h>

#include "board/PuzzleCode.h"
#include "solver/DailyPuzzle.h"
#include "solver/ExactSearch.h"

using Date = DailyPuzzle::Date;

TEST(DailyPuzzle, DatesReadWriteAndFallOnTheirWeekdays) {
  struct Case {
    const char* text;
    int64_t days;
    int weekday;
  };
  const Case cases[] = {{"1970-01-01", 0, 3},     {"1969-12-31", -1, 2},    {"2000-02-29", 11016, 1},
                        {"2024-02-29", 19782, 3}, {"2026-12-21", 20808, 0}, {"2026-12-25", 20812, 4}};
  for (const Case& c : cases) {
    const auto date = DailyPuzzle::Parse(c.text);
    ASSERT_TRUE(date) << c.text;
    EXPECT_EQ(DailyPuzzle::Text(*date), c.text);
    EXPECT_EQ(DailyPuzzle::DaysSinceEpoch(*date), c.days) << c.text;
    EXPECT_EQ(DailyPuzzle::Weekday(*date), c.weekday) << c.text;
  }
  for (const char* bad : {"1900-02-29", "2026-13-01", "2026-04-31", "2026-1-01", "2026/01/01", "26-01-01x"}) {
    EXPECT_FALSE(DailyPuzzle::Parse(bad)) << bad;
  }
}

TEST(DailyPuzzle, AFixedDateGivesAFixedBoardWhoseSolutionIsShortest) {
  // Every player's puzzle of this date, on every build: it must never change.
  const Date monday{2026, 12, 21};
  const DailyPuzzle::Result result = DailyPuzzle::Build(monday);
  ASSERT_TRUE(result.mBoard);
  EXPECT_EQ(result.mCode, "1GGBBAAUpAAAHBHAQ");
  EXPECT_EQ(result.mMoves, 17);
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

TEST(DailyPuzzle, TheWeekRisesFromSixBySixToSevenBySeven) {
  for (int weekday = 0; weekday < 7; ++weekday) {
    const auto tier = DailyPuzzle::TierFor(weekday);
    EXPECT_EQ(tier.size, weekday < 3 ? 6 : 7) << weekday;
    if (weekday > 0) {
      EXPECT_GT(tier.target, DailyPuzzle::TierFor(weekday - 1).target) << weekday;
    }
  }
  const DailyPuzzle::Result sunday = DailyPuzzle::Build({2026, 12, 27});
  ASSERT_TRUE(sunday.mBoard);
  EXPECT_EQ(sunday.mBoard->Row(), 7);
  EXPECT_GT(sunday.mMoves, DailyPuzzle::Build({2026, 12, 21}).mMoves);
}
