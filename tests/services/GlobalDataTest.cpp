/*
 * Checks how player progress is loaded, changed, saved and announced. A test seeds CryptoPrefs,
 * launches the game through ProgressFixture, calls the static functions of GlobalData or
 * LevelCategoryPackMgr, and then compares memory with what OnDisk reads back. Seeding has to come
 * before Launch, because the stored values are read during it. Changing a static such as sCurLevel
 * touches memory only, so its value on disk shows whether a save took place. Events, analytics
 * calls and queued tips are checked beside the values.
 */
#include <gtest/gtest.h>

#include "data/catalogue/LevelCategoryPackMgr.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneManager.h"
#include "engine/log/LogCapture.h"
#include "services/sound/SoundMgr.h"
#include "services/progress/SaveFailureNotice.h"
#include "tests/services/ProgressFixture.h"

using Engine::LogCapture;
using nlohmann::json;

TEST(GlobalData, FirstLaunchReadsTheDefaultsCountsTheLaunchAndSaves) {
  ProgressFixture fixture;
  LogCapture log;
  fixture.Launch();

  ASSERT_TRUE(GlobalData::sIsLoaded);
  EXPECT_TRUE(log.Contains("Read All Data Done!")) << "the static data is loaded first";
  EXPECT_EQ(LevelCategoryPackMgr::mLevelDic.size(), 16u) << "then the catalogue";
  EXPECT_EQ(GlobalData::sCurLevel, 1);
  EXPECT_EQ(GlobalData::TipItemCount(), 3) << "a new player starts with 3 hint items";
  EXPECT_EQ(GlobalData::sOpenGameAppTimes, 1);
  EXPECT_EQ(GlobalData::sCurPassedLevels, (std::map<uint16_t, int>{{1, 0}, {2, 0}, {3, 0}}));
  // The launch itself saves, so the raised count is on disk without a further change by the
  // player.
  EXPECT_EQ(fixture.OnDisk("OpenGameAppTimes"), "1");
  EXPECT_EQ(fixture.OnDisk("TipItemCount"), "3");
  EXPECT_EQ(fixture.OnDisk("CurPassedLevel_3"), "0");
  EXPECT_EQ(fixture.OnDisk("ExtraStars"), "0");
  // A level without stars gets no key, unlike a category with nothing passed, which is stored as
  // 0.
  EXPECT_EQ(fixture.OnDisk("StartCount_1"), "<unset>");
}

TEST(GlobalData, ALaterLaunchReadsWhatTheLastOneStored) {
  ProgressFixture fixture;
  CryptoPrefs::SetInt("CurLevel", 10);
  // A stored 0 must be told apart from a missing key, or a player who had used up the hints would
  // get the starting 3 again.
  CryptoPrefs::SetInt("TipItemCount", 0);
  CryptoPrefs::SetInt("OpenGameAppTimes", 6);
  CryptoPrefs::SetInt("CurPassedLevel_2", 10);
  CryptoPrefs::SetInt("StartCount_9", 2);
  fixture.Launch();
  EXPECT_EQ(GlobalData::sCurLevel, 10);
  EXPECT_EQ(GlobalData::TipItemCount(), 0);
  // The stored 6 plus this launch.
  EXPECT_EQ(GlobalData::sOpenGameAppTimes, 7);
  EXPECT_EQ(GlobalData::GetCurPassedLevelForCategory(2), 10);
  // There is no category 9; an unknown category reads as 0.
  EXPECT_EQ(GlobalData::GetCurPassedLevelForCategory(9), 0);
  EXPECT_EQ(LevelCategoryPackMgr::GetLevelStars(9), 2);
  // With level 10 passed, the next one is open and the one after it is not.
  EXPECT_TRUE(LevelCategoryPackMgr::IsLevelAvailable(11)) << "the catalogue reads the store's passed levels";
  EXPECT_FALSE(LevelCategoryPackMgr::IsLevelAvailable(12));
}

TEST(GlobalData, SavesAtSceneChangesExceptWhenLeavingStart) {
  ProgressFixture fixture;
  fixture.Launch();
  GlobalData::sCurLevel = 7;
  fixture.game.LoadScene("Menu");
  // The "1" comes from the save at launch; the 7 is still in memory only.
  EXPECT_EQ(fixture.OnDisk("CurLevel"), "1") << "leaving Start does not save";
  EXPECT_NE(GlobalData::mInstance, nullptr) << "the store is kept across the load";

  fixture.game.LoadScene("Game");
  EXPECT_EQ(fixture.OnDisk("CurLevel"), "7") << "leaving Menu does";
  GlobalData::sCurLevel = 8;
  // Asks for the change through SceneManager and lets the next frame carry it out, a second way of
  // leaving a scene that must save as well.
  Engine::SceneManager::LoadScene("Menu");
  fixture.game.RunFrames(1);
  EXPECT_EQ(fixture.OnDisk("CurLevel"), "8");
}

// A successful spend lowers the count, saves, fires the event and reports the use. The second call
// finds the stock at zero, returns false and does none of this.
TEST(GlobalData, SpendingHintItemsStopsAtZero) {
  ProgressFixture fixture;
  CryptoPrefs::SetInt("TipItemCount", 1);
  fixture.Launch();
  EventRecorder bus;
  bus.Listen({"TipItemCountChanged"});

  EXPECT_TRUE(GlobalData::UseTipItem());
  EXPECT_EQ(GlobalData::TipItemCount(), 0);
  EXPECT_EQ(fixture.OnDisk("TipItemCount"), "0");
  EXPECT_EQ(bus.events, (std::vector<std::string>{"TipItemCountChanged"}));
  EXPECT_EQ(fixture.AnalyticsCalls().back(), json::parse(R"(["Use", ["Tip", 1, 1.0]])"));

  // The number of lines is kept because a report that should not exist can only be seen as growth
  // of the log.
  const size_t lines = fixture.AnalyticsLines().size();
  EXPECT_FALSE(GlobalData::UseTipItem());
  EXPECT_EQ(GlobalData::TipItemCount(), 0);
  EXPECT_EQ(bus.events.size(), 1u) << "an empty stock fires nothing";
  EXPECT_EQ(fixture.AnalyticsLines().size(), lines);
}

TEST(GlobalData, GrantingHintItemsSavesAnnouncesAndReports) {
  ProgressFixture fixture;
  fixture.Launch();
  EventRecorder bus;
  bus.Listen({"TipItemCountChanged", "PlayAddTipItemEffect"});

  // 3 starting items plus 10 make 13.
  GlobalData::AddTipItem(10, GlobalData::EItemSource::WatchAd);

  EXPECT_EQ(GlobalData::TipItemCount(), 13);
  EXPECT_EQ(fixture.OnDisk("TipItemCount"), "13");
  EXPECT_EQ(bus.events, (std::vector<std::string>{"TipItemCountChanged", "PlayAddTipItemEffect"}));
  // The cast throws unless the parameter was stored as a float, so the type passed with the event
  // matters as much as the value.
  EXPECT_EQ(std::any_cast<float>(bus.params[1]), 1.0f);
  EXPECT_EQ(fixture.AnalyticsCalls().back(), json::parse(R"(["Bonus", ["Tip", 10, 1.0, 3]])"));
  EXPECT_TRUE(SoundMgr::mInstance->mSfxDic.at("GetTip")->IsPlaying());
  EXPECT_EQ(ProgressFixture::QueuedTips(), (std::vector<std::string>{"Hints! | You got 10 hints | icon"}));
}

TEST(GlobalData, WithoutTheComponentNothingIsSpentGrantedOrSaved) {
  ProgressFixture fixture;
  // Set by hand, since no launch takes place here. With 2 in stock, a refused spend can only come
  // from the missing component and not from an empty stock.
  GlobalData::sTipItemCount = 2;
  EXPECT_FALSE(GlobalData::UseTipItem());
  GlobalData::AddTipItem(5, GlobalData::EItemSource::Default);
  GlobalData::Save();
  EXPECT_EQ(GlobalData::TipItemCount(), 2);
  EXPECT_EQ(fixture.OnDisk("TipItemCount"), "<unset>");
}

// Between the creation of the store and its first frame, memory does not yet hold the player's
// progress. A save in that gap must write nothing, or the stored 9 hints and 12 stars would be
// overwritten.
TEST(GlobalData, ASaveBeforeTheProgressIsReadLeavesTheStoredProgressAlone) {
  ProgressFixture fixture;
  CryptoPrefs::SetInt("TipItemCount", 9);
  CryptoPrefs::SetInt("ExtraStars", 12);
  CryptoPrefs::Save();
  fixture.game.LoadScene("Start");  // created, not yet started
  ASSERT_NE(GlobalData::mInstance, nullptr);
  GlobalData::Save();
  EXPECT_EQ(fixture.OnDisk("TipItemCount"), "9");
  EXPECT_EQ(fixture.OnDisk("ExtraStars"), "12");
  // The first frame reads the progress, which shows that the early save did not harm the later
  // load.
  fixture.game.RunFrames(1);
  EXPECT_EQ(GlobalData::TipItemCount(), 9);
  EXPECT_EQ(LevelCategoryPackMgr::ExtraStars(), 12);
}

TEST(GlobalData, APassedLevelRaisesOnlyAnEntryBelowIt) {
  ProgressFixture fixture;
  CryptoPrefs::SetInt("CurPassedLevel_2", 15);
  fixture.Launch();
  GlobalData::sCurLevel = 5;  // shows whether a save happened

  // Level 12 belongs to category 2, whose entry is already 15. Replaying an older level must not
  // lower it.
  GlobalData::OnLevelPassed(12);
  EXPECT_EQ(GlobalData::GetCurPassedLevelForCategory(2), 15);
  EXPECT_EQ(fixture.OnDisk("CurLevel"), "1") << "no change, no save";

  // Level 3 lifts category 1 from 0 to 3. The save this causes writes the whole progress, so the
  // marker 5 reaches the disk too.
  GlobalData::OnLevelPassed(3);
  EXPECT_EQ(GlobalData::GetCurPassedLevelForCategory(1), 3);
  EXPECT_EQ(fixture.OnDisk("CurPassedLevel_1"), "3");
  EXPECT_EQ(fixture.OnDisk("CurLevel"), "5");

  LogCapture log;
  // The catalogue ends at level 16, so no category is found and the call only logs.
  GlobalData::OnLevelPassed(17);
  EXPECT_EQ(log.Texts(), (std::vector<std::string>{"No category contains level:17"}));
}

TEST(GlobalData, ACategoryOpenedByStarsIsAnnouncedAndStoredAtTheNextSave) {
  ProgressFixture fixture;
  fixture.Launch();
  EventRecorder bus;
  bus.Listen({"StarCountChanged", "CategoryUnlocked", "PlayAddStarEffect"});

  // 25 stars are enough to open category 2. The opening is announced and its tip queued before the
  // tip for the stars themselves.
  LevelCategoryPackMgr::AddExtraStars(25);

  EXPECT_EQ(bus.events, (std::vector<std::string>{"StarCountChanged", "CategoryUnlocked", "PlayAddStarEffect"}));
  // Parameters are recorded beside the events, so index 1 belongs to CategoryUnlocked. The id must
  // be sent as uint16_t or the cast throws.
  EXPECT_EQ(std::any_cast<uint16_t>(bus.params[1]), 2);
  EXPECT_EQ(ProgressFixture::QueuedTips(),
            (std::vector<std::string>{"New difficulty | A new difficulty is open! | icon",
                                      "Stars! | You got 25 stars! 25! | icon"}));
  // Opening a category sets its entry to the level before its first one: 8 counts as passed, which
  // makes level 9 playable.
  EXPECT_EQ(GlobalData::GetCurPassedLevelForCategory(2), 8);
  EXPECT_TRUE(LevelCategoryPackMgr::IsLevelAvailable(9));
  EXPECT_EQ(fixture.OnDisk("ExtraStars"), "25") << "stars are saved at once";
  EXPECT_EQ(fixture.OnDisk("CurPassedLevel_2"), "0") << "the opened category waits for the store's next save";
  // Two loads are needed: leaving Start does not save, leaving Menu does.
  fixture.game.LoadScene("Menu");
  fixture.game.LoadScene("Game");
  EXPECT_EQ(fixture.OnDisk("CurPassedLevel_2"), "8");
}

TEST(GlobalData, DestroyingTheStoreSavesTheLoadedProgress) {
  ProgressFixture fixture;
  fixture.Launch();
  GlobalData::sCurLevel = 14;
  Engine::Object::Destroy(Engine::Object::Find("GlobalObjs"));
  // Gives the destruction a frame to take effect before the store is looked at.
  fixture.game.RunFrames(1);
  EXPECT_EQ(GlobalData::mInstance, nullptr);
  EXPECT_EQ(fixture.OnDisk("CurLevel"), "14");
}

// The game saves after every change; a player whose saves fail is told so
// once a session, on screen, with the reason, while the log says it each time.
TEST(GlobalData, AFailedSaveIsShownOnceASessionWithItsReason) {
  ProgressFixture fixture;
  // What the notice remembers outlives a single test, so a failure shown earlier would otherwise
  // silence this one.
  SaveFailureNotice::Forget();
  fixture.Launch();
  // Drops tips queued during the launch, so only the notice can appear in the comparison.
  GameTipMgr::mInstance->m_TipQueue.clear();
  // A file stands where the data folder should be: no save can succeed.
  const std::string blocked = fixture.catalogue.PrefsPath() + ".blocked";
  std::ofstream(blocked) << "a file";
  // Swapped in after the launch, whose own save therefore still went to the normal store.
  Engine::PrefsStore::SetShared(std::make_unique<Engine::PrefsStore>(blocked + "/prefs.txt"));
  LogCapture log;
  GlobalData::sCurLevel = 4;
  GlobalData::Save();
  GlobalData::Save();
  EXPECT_EQ(log.Count("Could not save the preferences"), 2u);
  EXPECT_EQ(ProgressFixture::QueuedTips(),
            (std::vector<std::string>{"Progress not saved | The progress could not be written | icon"}));

  // Each reason has its own words.
  const std::pair<Engine::PrefsStore::ESaveFailure, const char*> reasons[] = {
      {Engine::PrefsStore::ESaveFailure::DiskFull, "The disk is full"},
      {Engine::PrefsStore::ESaveFailure::NotWritable, "The folder cannot be written"},
      {Engine::PrefsStore::ESaveFailure::Unreadable, "The saved progress could not be read"},
  };
  for (const auto& [failure, text] : reasons) {
    GameTipMgr::mInstance->m_TipQueue.clear();
    // Without this, only the first of the three reasons would be shown, as the notice comes once a
    // session.
    SaveFailureNotice::Forget();
    Engine::PrefsStore::ReportSaveFailure(failure, "why");
    EXPECT_EQ(ProgressFixture::QueuedTips(), (std::vector<std::string>{std::string("Progress not saved | ") + text + " | icon"}));
  }
  // The notice's memory and the shared store belong to the whole process; both are reset so that
  // later tests do not meet the blocked path.
  SaveFailureNotice::Forget();
  Engine::PrefsStore::SetShared(nullptr);
}
