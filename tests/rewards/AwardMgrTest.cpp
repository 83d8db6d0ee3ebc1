/*
 * Checks the daily award from opening its scene to leaving for the menu, with the device clock
 * held on one day. Opening the scene works out the day of the run from the stored date and number
 * and writes the new values at once, while the tip items are granted only after the claim. If
 * today's award was already taken at launch, the scene goes straight to the menu. Opened again in
 * the same process, it shows the row and waits to be closed.
 */
#include <string>

#include "tests/rewards/AwardFixture.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace {

// The stored state goes in; the row of icons, the award text and the newly stored day number are
// expected to come out.
struct RunCase {
  const char* name;
  int lastYear, lastMonth, lastDay, storedDayNumber;  // storedDayNumber < 0: nothing stored
  const char* row;
  const char* award;
  int dayNumberAfter;
};

}  // namespace

TEST_F(AwardFixture, TheRunOfDaysWithItsGapAndWrapRules) {
  // Today is 24 December 2026. Day 3 given on the 23rd shows three checks and a green fourth, and
  // stores 4. A missed day, a finished seventh day or a date in another month or year starts again
  // at day 1. A later date in the same month goes on: day 2 given on the 30th leads to day 3.
  const RunCase cases[] = {
      {"first launch ever", 0, 0, 0, -1, "G......", "+1", 1},
      {"yesterday with day 3", 2026, 12, 23, 3, "vvvG...", "+2", 4},
      {"a missed day", 2026, 12, 22, 3, "G......", "+1", 1},
      {"after the last day of a run", 2026, 12, 23, 7, "G......", "+1", 1},
      {"the same day a year ago", 2025, 12, 24, 2, "G......", "+1", 1},
      {"device clock set back", 2026, 12, 30, 2, "vvG....", "+2", 3},
      {"yesterday in the last month", 2026, 11, 30, 5, "G......", "+1", 1},
  };
  for (const RunCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The flag and the preferences outlive a launch, so each case has to clear what the one before
    // it left.
    AwardMgr::mReturnFromMenu = false;
    CryptoPrefs::DeleteAll();
    if (c.storedDayNumber >= 0) SetLastAward(c.lastYear, c.lastMonth, c.lastDay, c.storedDayNumber);
    Launch();
    OpenAward();
    EXPECT_EQ(ActiveScene(), "Award");
    EXPECT_TRUE(mgr->m_AwardDialog->IsShownSelf());
    EXPECT_FALSE(mgr->m_CloseBtn->GetObject()->IsShownSelf());
    EXPECT_TRUE(mgr->m_ClamAwardButton->mInteractable);
    EXPECT_EQ(Row(), c.row);
    EXPECT_EQ(mgr->m_AwardCount->mText, c.award);
    // Written and flushed before the player claims.
    EXPECT_EQ(OnDisk("LastAward_Year"), "2026");
    EXPECT_EQ(OnDisk("LastAward_Month"), "12");
    EXPECT_EQ(OnDisk("LastAward_Day"), "24");
    EXPECT_EQ(OnDisk("LastAwardDayNumber"), std::to_string(c.dayNumberAfter));
  }
}

TEST_F(AwardFixture, FirstLaunchGrantsDayOneWhenClaimedThenLeavesForTheMenu) {
  Launch();
  OpenAward();
  ASSERT_EQ(GlobalData::TipItemCount(), 3);
  EXPECT_TRUE(GameTipMgr::mInstance->IsShowingTip());  // the daily award's own tip

  game.RunFrames(30);
  EXPECT_EQ(GlobalData::TipItemCount(), 3) << "nothing is granted before the claim";
  mgr->m_ClamAwardButton->onClick.Emit();
  EXPECT_FALSE(mgr->m_ClamAwardButton->mInteractable);
  // Game time is taken at the claim and again at the grant, so the delays are measured from the
  // events themselves.
  const double claimed = Engine::Time::GameTime();
  ASSERT_TRUE(game.RunUntil([&] { return GlobalData::TipItemCount() == 4; }, 60));
  const double granted = Engine::Time::GameTime();
  EXPECT_LE(granted - claimed, 0.1 + 1e-6);
  EXPECT_EQ(OnDisk("TipItemCount"), "4");
  Engine::Object* check = mgr->m_AwardDayIconList[0]->m_CheckMark;
  EXPECT_TRUE(check->IsShownSelf());
  // Fourteen frames are about 0.23 seconds at 60 a second; by then the check mark has grown to one
  // and a half times its size.
  game.RunFrames(14);
  EXPECT_NEAR(check->GetLocalScale().x, 1.5f, 0.01f);

  // The limit of four seconds leaves room; the change itself is due 2.75 seconds after the grant.
  ASSERT_TRUE(game.RunUntil([] { return ActiveScene() == "Menu"; }, 60 * 4));
  EXPECT_NEAR(Engine::Time::GameTime() - granted, 2.75, 0.05);
}

TEST_F(AwardFixture, TodaysAwardTakenGoesStraightToTheMenu) {
  // The stored date is today, so there is nothing to give: the number stays 2 and no tip is
  // queued.
  SetLastAward(2026, 12, 24, 2);
  Launch();
  OpenAward();
  EXPECT_EQ(ActiveScene(), "Menu");
  EXPECT_FALSE(GameTipMgr::mInstance->IsShowingTip());
  EXPECT_TRUE(GameTipMgr::mInstance->m_TipQueue.empty());
  EXPECT_EQ(CryptoPrefs::GetInt("LastAwardDayNumber", 0), 2);
  EXPECT_EQ(GlobalData::TipItemCount(), 3);
}

TEST_F(AwardFixture, ASecondOpeningInOneProcessOnlyShowsTheRow) {
  SetLastAward(2026, 12, 23, 3);
  Launch();
  OpenAward();
  mgr->m_ClamAwardButton->onClick.Emit();
  ASSERT_TRUE(game.RunUntil([] { return ActiveScene() == "Menu"; }, 60 * 4));
  // Taken after the claim, so that any further grant by the second opening would show.
  const int items = GlobalData::TipItemCount();

  OpenAward();
  EXPECT_EQ(ActiveScene(), "Award");
  EXPECT_TRUE(mgr->m_AwardDialog->IsShownSelf());
  EXPECT_TRUE(mgr->m_CloseBtn->GetObject()->IsShownSelf());
  EXPECT_FALSE(mgr->m_ClamAwardButton->mInteractable);
  // The view repeats the row the player claimed from, with the fourth day still green although 4
  // is now the stored number.
  EXPECT_EQ(Row(), "vvvG...");
  EXPECT_EQ(mgr->m_AwardCount->mText, "+2");
  // Longer than the time the claim needed to leave for the menu, so an automatic exit would be
  // noticed.
  game.RunFrames(60 * 4);
  EXPECT_EQ(ActiveScene(), "Award") << "view mode waits for the close button";
  EXPECT_EQ(GlobalData::TipItemCount(), items);
  mgr->m_CloseBtn->onClick.Emit();
  game.RunFrames(1);
  EXPECT_EQ(ActiveScene(), "Menu");
}

TEST_F(AwardFixture, EscapeClosesTheViewModeButDoesNotSkipTheClaim) {
  SetLastAward(2026, 12, 23, 3);
  Launch();
  OpenAward();
  auto escape = [this] { game.PressKey("Escape"); };
  escape();
  EXPECT_EQ(ActiveScene(), "Award") << "today's award waits for its claim";
  mgr->m_ClamAwardButton->onClick.Emit();
  ASSERT_TRUE(game.RunUntil([] { return ActiveScene() == "Menu"; }, 60 * 4));

  OpenAward();
  ASSERT_TRUE(mgr->m_CloseBtn->GetObject()->IsShownSelf());
  escape();
  EXPECT_EQ(ActiveScene(), "Menu");
}

TEST_F(AwardFixture, ViewModeOnTheDayARunEndedShowsItFinished) {
  SetLastAward(2026, 12, 23, 6);
  Launch();
  OpenAward();
  EXPECT_EQ(Row(), "vvvvvvG");
  EXPECT_EQ(mgr->m_AwardCount->mText, "+5");
  mgr->m_ClamAwardButton->onClick.Emit();
  ASSERT_TRUE(game.RunUntil([] { return ActiveScene() == "Menu"; }, 60 * 4));
  EXPECT_EQ(OnDisk("LastAwardDayNumber"), "7");

  OpenAward();
  // A stored 7 would be followed by day 1 of a new run, but on the same day the view shows seven
  // checks and keeps the last award's text.
  EXPECT_EQ(Row(), "vvvvvvv");
  EXPECT_EQ(mgr->m_AwardCount->mText, "+5");
  EXPECT_FALSE(mgr->m_ClamAwardButton->mInteractable);
}
