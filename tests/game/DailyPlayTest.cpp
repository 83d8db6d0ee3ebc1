/*
 * Covers the daily puzzle from its record of wins up to a whole play. The first test writes wins
 * for chosen dates straight into DailyRecord and reads back the streak, moves and stars. The
 * second loads one date's puzzle, plays its solution in the scene and finds the win in that same
 * record.
 */
#include <gtest/gtest.h>

#include "board/PuzzleCode.h"
#include "data/preferences/CryptoPrefs.h"
#include "game/playscreen/DailyRecord.h"
#include "tests/game/PlayFixture.h"

using Date = DailyPuzzle::Date;

namespace {

class DailyPlayTest : public PlayFixture {};

}  // namespace

TEST_F(DailyPlayTest, TheStreakCountsDaysSolvedOneAfterTheOther) {
  const Date monday{2026, 12, 21}, tuesday{2026, 12, 22}, wednesday{2026, 12, 23}, friday{2026, 12, 25};
  EXPECT_EQ(DailyRecord::Streak(monday), 0);
  DailyRecord::RecordWin(monday, 20, 2);
  EXPECT_EQ(DailyRecord::Streak(monday), 1);
  EXPECT_EQ(DailyRecord::Streak(tuesday), 1) << "yesterday solved: the streak goes on";
  EXPECT_EQ(DailyRecord::Streak(wednesday), 0) << "a day missed ends it";
  // Wins repeated on one date keep the better figures: after 20 moves with 2 stars come 18 with 3
  // and 25 with 1, and 18 moves with 3 stars remain.
  DailyRecord::RecordWin(monday, 18, 3);
  DailyRecord::RecordWin(monday, 25, 1);
  EXPECT_EQ(DailyRecord::Streak(monday), 1) << "a day counts once";
  EXPECT_EQ(DailyRecord::Moves(monday), 18);
  EXPECT_EQ(DailyRecord::Stars(monday), 3);
  DailyRecord::RecordWin(tuesday, 30, 1);
  EXPECT_EQ(DailyRecord::Streak(tuesday), 2);
  DailyRecord::RecordWin(monday, 17, 3);
  EXPECT_EQ(DailyRecord::Streak(tuesday), 2) << "an earlier date played late leaves the streak";
  // Wednesday and Thursday have no win, so Friday starts again at 1 instead of going on from
  // Tuesday's 2.
  DailyRecord::RecordWin(friday, 30, 1);
  EXPECT_EQ(DailyRecord::Streak(friday), 1);
}

TEST_F(DailyPlayTest, TodaysPuzzleIsMadeOnceKeptAndItsWinRecorded) {
  const Date monday{2026, 12, 21};
  std::string error;
  ASSERT_TRUE(GameLogic::LoadDaily(monday, &error)) << error;
  // Pins the exact code made for this date, so a change in how a date becomes a puzzle fails here.
  EXPECT_EQ(CryptoPrefs::GetString("DailyCode_2026-12-21", ""), "1GGJFVwkAQAAAEAAB");
  // Reaching Game is not enough: the shortest solution may not be known yet, and it is
  // dereferenced below.
  ASSERT_TRUE(game.RunUntilWorkers([] {
    return CurState() == "Game" && GameLogic::mInstance->mPlay && GameLogic::mInstance->mPlay->Shortest();
  }));
  // The fixture's board is set by hand, since this scene was started through LoadDaily and not
  // through Play.
  board = Logic()->mBoard;
  EXPECT_EQ(Logic()->CurBoardCode(), "1GGJFVwkAQAAAEAAB");
  EXPECT_EQ(*Logic()->mPlay->Shortest(), 18);
  ASSERT_TRUE(Logic()->Request().IsDaily());
  EXPECT_EQ(Logic()->Request().mDate, monday);
  SlideSolution();
  EXPECT_EQ(Logic()->mGameResult, GameLogic::EGameResult::Win);
  EXPECT_EQ(DailyRecord::Moves(monday), 18);
  EXPECT_EQ(DailyRecord::Stars(monday), 3);
  EXPECT_EQ(DailyRecord::Streak(monday), 1);

  // Kept: asked again, the code comes from the preferences.
  CryptoPrefs::SetString("DailyCode_2026-12-21", "1FFAAAAAACQ");
  // The text stored above differs from the code made for this date, so getting it back shows that
  // the stored one is used and the puzzle is not made again.
  EXPECT_EQ(DailyRecord::CodeOf(monday), "1FFAAAAAACQ");
}
