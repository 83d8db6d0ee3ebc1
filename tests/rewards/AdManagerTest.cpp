/*
 * Checks the facade that passes ad requests to its network slots and brings the answers back to
 * the game. An answer may arrive on the network's own thread; it is queued and runs in the next
 * frame on the main thread, which is why the tests run a frame before they look at results.
 * Counted views are stored with their date, and the ads-off switch is stored as well. Several
 * tests put one fake into the slots and call its kept callbacks by hand, while the last one plays
 * the demo network's card through.
 */
#include <thread>

#include <gtest/gtest.h>

#include "data/preferences/CryptoPrefs.h"
#include "engine/ui/Text.h"
#include "rewards/ads/DemoAdCard.h"
#include "rewards/ads/DemoAdMgr.h"
#include "tests/rewards/AdFixture.h"

using namespace Engine;

namespace {

class AdManagerTest : public AdFixture {};

}  // namespace

TEST_F(AdManagerTest, WithEmptySlotsNoVideoIsOfferedAndNothingRuns) {
  Launch();
  ASSERT_NE(AdManager::mInstance, nullptr);
  EXPECT_FALSE(AdManager::IsAwardedAdValid());
  bool ran = false;
  // The last argument asks for the view to be counted, yet the count stays at 0 because no video
  // ran.
  AdManager::ShowAwardedAd([&] { ran = true; }, [&] { ran = true; }, true);
  AdManager::ShowBanner();
  AdManager::ShowInterstitial([&] { ran = true; });
  game.RunFrames(3);
  EXPECT_FALSE(ran) << "neither action runs";
  EXPECT_EQ(AdManager::mInstance->mAwardedAdShowCountToday, 0);
}

TEST_F(AdManagerTest, NetworkCallbacksRunOnTheMainThreadInTheNextFrame) {
  Launch();
  auto fake = FakeNetwork();
  EXPECT_TRUE(AdManager::IsAwardedAdValid());
  std::vector<std::string> journal;
  AdManager::ShowAwardedAd([&] { journal.push_back("finish"); }, [&] { journal.push_back("cancel"); }, false);
  const auto mainThread = std::this_thread::get_id();
  // Answers from a second thread, as a real network may. Joining it first makes sure the answer is
  // already queued when the journal is checked.
  std::thread network([&] { fake->succ(); });
  network.join();
  EXPECT_TRUE(journal.empty()) << "only queued by the network's thread";
  // The fake keeps one pair of callbacks, so this request replaces the first pair, and the failure
  // below answers the second video.
  AdManager::ShowAwardedAd(
      [&] {
        journal.push_back("second finish");
        EXPECT_EQ(std::this_thread::get_id(), mainThread);
      },
      [&] { journal.push_back("second cancel"); }, false);
  fake->failed();
  EXPECT_TRUE(journal.empty());
  game.RunFrames(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"finish", "second cancel"})) << "first in, first out";
}

TEST_F(AdManagerTest, TheDailyCountGrowsOnOneDayStartsAgainTheNextAndStopsAtThirty) {
  Launch();
  auto fake = FakeNetwork();
  // One whole view: request, success, and the frame in which the queued answer updates the count.
  // The empty actions must be tolerated.
  auto watch = [&](bool counted) {
    AdManager::ShowAwardedAd({}, {}, counted);
    fake->succ();
    game.RunFrames(1);
  };
  EXPECT_TRUE(AdManager::CanShowAwardedAdToday()) << "never watched: a new day";
  watch(true);
  watch(true);
  watch(false);
  EXPECT_EQ(AdManager::mInstance->mAwardedAdShowCountToday, 2) << "only counted views count";
  EXPECT_EQ(OnDisk("AwardedAdShowCountToday"), "2") << "written and flushed";
  // The date is stored as year, month, day, hour, minute and second run together: 2026 12 24 10 00
  // 00.
  EXPECT_EQ(OnDisk("LastShowAwardedAdDate"), "20261224100000");
  EXPECT_EQ(AdManager::GetShowAwardedAdLeftCount(), 28);

  // Two views are already counted, so 28 more reach the limit of 30.
  for (int i = 2; i < 30; ++i) watch(true);
  EXPECT_FALSE(AdManager::CanShowAwardedAdToday());
  EXPECT_EQ(AdManager::GetShowAwardedAdLeftCount(), 0);

  // Only about 14 hours after the last view, but the calendar date decides, not the time that has
  // passed.
  now = CalendarTime(2026, 12, 25, 0, 0, 1);
  EXPECT_TRUE(AdManager::CanShowAwardedAdToday()) << "a new calendar day";
  EXPECT_EQ(AdManager::GetShowAwardedAdLeftCount(), 30);
  watch(true);
  EXPECT_EQ(AdManager::mInstance->mAwardedAdShowCountToday, 1);
  // Both dates are the 25th, so a comparison of the day alone would wrongly carry the count on.
  now = CalendarTime(2027, 1, 25, 0, 0, 1);
  watch(true);
  EXPECT_EQ(AdManager::mInstance->mAwardedAdShowCountToday, 1) << "the same day of another month is another day";
}

TEST_F(AdManagerTest, TheStoredDateReadsBackAndZeroIsTheYear2000) {
  // Zero is what an unset date reads as. It must decode to a valid day, 1 January 2000; tm_mon
  // counts from 0.
  const std::tm none = AdManager::DecodeDate(0);
  EXPECT_EQ(none.tm_year + 1900, 2000);
  EXPECT_EQ(none.tm_mon, 0);
  EXPECT_EQ(none.tm_mday, 1);
  const std::tm date = CalendarTime(2031, 7, 9, 23, 58, 7);
  EXPECT_EQ(AdManager::EncodeDate(date), 20310709235807);
  // The two times are compared in encoded form, since std::tm has no equality operator.
  const std::tm back = AdManager::DecodeDate(AdManager::EncodeDate(date));
  EXPECT_EQ(AdManager::EncodeDate(back), 20310709235807);
}

TEST_F(AdManagerTest, AfterTheAdsOffSwitchAndARestartBannersAndInterstitialsStayAway) {
  Launch();
  auto fake = FakeNetwork();
  AdManager::ShowBanner();
  AdManager::SetAdOff();
  EXPECT_EQ(fake->calls, (std::vector<std::string>{"ShowBanner", "CloseBanner", "CloseInterstitial"}));
  EXPECT_EQ(OnDisk("AdIsOff"), "1");

  // A new run of the game reads the switch back.
  Object::Destroy(AdManager::mInstance->GetObject()->GetRoot());
  game.RunFrames(1);
  // The new facade gets a frame of its own before the stored switch is checked.
  AdManager::CreateInstance();
  game.RunFrames(1);
  // The slots belonged to the destroyed facade, so the new one needs its own fake, whose empty
  // call list then shows that nothing was passed on.
  auto second = FakeNetwork();
  EXPECT_TRUE(AdManager::mInstance->mAdIsOff);
  bool closed = false;
  AdManager::ShowBanner();
  AdManager::ShowInterstitial([&] { closed = true; });
  EXPECT_TRUE(second->calls.empty());
  bool watched = false;
  AdManager::ShowAwardedAd([&] { watched = true; }, {}, false);
  second->succ();
  game.RunFrames(1);
  EXPECT_TRUE(watched) << "rewarded videos are the player's choice and stay";
}

TEST_F(AdManagerTest, TheDemoNetworkGrantsAVideoOnlyWhenItRanToItsEnd) {
  // The flag must be set before the launch, which fills the slots. Clearing it afterwards does not
  // take the demo network away from the running facade.
  AdManager::sUseDemoAds = true;
  LaunchWithStrings();
  AdManager::sUseDemoAds = false;
  ASSERT_TRUE(AdManager::IsAwardedAdValid());
  std::vector<std::string> journal;
  AdManager::ShowAwardedAd([&] { journal.push_back("reward"); }, [&] { journal.push_back("cancel"); }, true);
  game.RunFrames(1);
  auto* card = Object::FindObjectOfType<DemoAdCard>();
  ASSERT_NE(card, nullptr);
  EXPECT_FALSE(AdManager::IsAwardedAdValid()) << "busy while a card is up";
  EXPECT_EQ(card->m_CountDownText->mText, "Closes in 5");
  game.RunFrames(60);
  card->Close();
  // The cancel goes through the same queue as a real network's answer, so it needs frames to
  // arrive.
  game.RunFrames(2);
  EXPECT_EQ(journal, std::vector<std::string>{"cancel"}) << "closed after one of five seconds";
  EXPECT_EQ(AdManager::mInstance->mAwardedAdShowCountToday, 0);

  AdManager::ShowAwardedAd([&] { journal.push_back("reward"); }, [&] { journal.push_back("cancel"); }, true);
  game.RunFrames(1);
  card = Object::FindObjectOfType<DemoAdCard>();
  // With the frame above this makes 5 * 60 - 3 + 1 = 298 of 300 frames, so the countdown still
  // shows its last second. The six frames that follow pass the end.
  game.RunFrames(static_cast<int>(DemoAdMgr::kRewardedSeconds * 60) - 3);
  EXPECT_EQ(card->m_CountDownText->mText, "Closes in 1");
  game.RunFrames(6);
  EXPECT_EQ(Object::FindObjectOfType<DemoAdCard>(), nullptr) << "closed by itself at its end";
  EXPECT_EQ(journal, (std::vector<std::string>{"cancel", "reward"}));
  EXPECT_EQ(AdManager::mInstance->mAwardedAdShowCountToday, 1) << "the daily count applies to the demo too";
  EXPECT_TRUE(AdManager::IsAwardedAdValid());
}
