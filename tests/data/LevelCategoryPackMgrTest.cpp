/*
 * Checks how the pack and level tables become a tree of group types, categories and packs, and how
 * stars, saved results and category unlocking work on that tree. The manager keeps everything in
 * static dictionaries, so a test sets up its CatalogueFixture first and then calls Load to build
 * them from it. Without rows of its own the fixture gives levels 1-8 to category 1, 9-14 to
 * category 2 and 15-16 to category 3. The fixture's outlet is both input and result: tests put the
 * last passed level of each category into it, and read back the changed values, events and tips.
 */
#include <gtest/gtest.h>

#include "data/preferences/CryptoPrefs.h"
#include "engine/log/LogCapture.h"
#include "tests/data/CatalogueFixture.h"

using Engine::LogCapture;
using Mgr = LevelCategoryPackMgr;

namespace {

// Reduces a pack to its ids, so that one comparison checks both which levels it holds and their
// order.
std::vector<uint16_t> LevelIds(const Pack& pack) {
  std::vector<uint16_t> ids;
  for (const Level& level : pack.mLevelList) ids.push_back(level.LevelID());
  return ids;
}

std::vector<std::string> CategoryNames(const GroupType& group) {
  std::vector<std::string> names;
  for (const Category* category : group.mCategoryList) names.push_back(category->mName);
  return names;
}

}  // namespace

TEST(LevelCategoryPackMgr, BuildsTheTreeInTableOrderWithSpansAndFirstPacks) {
  CatalogueFixture fixture;
  ASSERT_TRUE(Mgr::Load());

  ASSERT_EQ(Mgr::mGroupTypeDic.size(), 2u);
  // Relies on the group type of the first table row coming first in the dictionary; the other one
  // is reached through category 3 below.
  const GroupType& classic = *Mgr::mGroupTypeDic.begin()->second;
  EXPECT_EQ(classic.mName, "Classic");
  EXPECT_EQ(CategoryNames(classic), (std::vector<std::string>{"Easy", "Hard"}));
  EXPECT_EQ(classic.GetCategory(2), Mgr::GetCategory(2));
  // Category 3 exists, but under the other group type: a group type answers only for its own
  // categories, while the manager finds them all.
  EXPECT_EQ(classic.GetCategory(3), nullptr);

  Category* hard = Mgr::GetCategory(2);
  ASSERT_NE(hard, nullptr);
  ASSERT_EQ(hard->mPackList.size(), 2u);
  // Packs stay in table order, so the pack of levels 13-14 comes before the one starting at 9. The
  // span covers both, 9 to 14, which gives the 6 levels counted below.
  EXPECT_EQ(LevelIds(*hard->mPackList[0]), (std::vector<uint16_t>{13, 14}));
  EXPECT_EQ(hard->mPackList[1]->mName, "Pack 4");
  EXPECT_EQ(hard->mFirstPack, hard->mPackList[1].get()) << "the pack with the smallest first id, not the first row";
  EXPECT_EQ(hard->mStartLevelID, 9);
  EXPECT_EQ(hard->mEndLevelID, 14);
  EXPECT_EQ(Mgr::GetCategoryLevelCount(2), 6);
  EXPECT_EQ(hard->IndexInGroupType(), 1);
  // The index starts again in each group type: category 2 is second in its own, category 3 first
  // in the other.
  EXPECT_EQ(Mgr::GetCategory(3)->IndexInGroupType(), 0);
  EXPECT_EQ(Mgr::GetCategory(3)->mParentGroupType->mName, "Challenge");

  EXPECT_EQ(Mgr::GetPackContainsLevel(10), hard->mPackList[1].get());
  EXPECT_EQ(Mgr::GetCategoryContainsLevel(10), hard);
  EXPECT_EQ(Mgr::GetPackIndexInCategory(Mgr::GetPackContainsLevel(14)), 0);
  EXPECT_EQ(Mgr::GetPack(2, 1), hard->mPackList[1].get());
  // Two packs make 0 and 1 the valid indexes. An index outside them on either side, or an unknown
  // category, answers null, so a caller has to test the result.
  EXPECT_EQ(Mgr::GetPack(2, 2), nullptr);
  EXPECT_EQ(Mgr::GetPack(2, -1), nullptr);
  EXPECT_EQ(Mgr::GetPack(9, 0), nullptr);
  EXPECT_EQ(Mgr::GetPackContainsLevel(17), nullptr) << "a level row without a pack";
  // Level 17 has a table row but no pack, which keeps it out of the level dictionary.
  EXPECT_EQ(Mgr::mLevelDic.size(), 16u);
  EXPECT_EQ(Mgr::GetLevel(16)->mData->mUnlockMoveCnt, 18);

  LogCapture log;
  EXPECT_TRUE(Mgr::GetPackListOfCategory(9).empty());
  EXPECT_EQ(log.Texts(),
            (std::vector<std::string>{"LevelCategoryPackMgr.GetPackListOfCategory: No category with id:9"}));
  EXPECT_EQ(Mgr::GetPackListOfCategory(1).size(), 2u);
  EXPECT_EQ(Mgr::GetCategoryLevelCount(9), 0);
}

TEST(LevelCategoryPackMgr, ALaterRowNamingTheSameCategoryAddsToIt) {
  // Pack 2 names group 2 and category 1 again: both come from the first row.
  CatalogueFixture fixture({{1, 1, 1, 1, 2, 0}, {2, 2, 1, 3, 3, 5}, {3, 1, 1, 5, 4, 0}});
  ASSERT_TRUE(Mgr::Load());
  EXPECT_EQ(Mgr::mGroupTypeDic.size(), 1u);
  Category* easy = Mgr::GetCategory(1);
  // The three rows are listed as three packs, but they hold 2 + 1 + 0 levels: 1-2, 3, and nothing
  // for the range from 5 to 4.
  ASSERT_EQ(easy->mPackList.size(), 3u);
  EXPECT_TRUE(easy->mPackList[2]->mLevelList.empty()) << "a range ending below its start has no levels";
  EXPECT_EQ(easy->mStartLevelID, 1);
  EXPECT_EQ(easy->mEndLevelID, 3) << "an empty pack does not stretch the span";
  EXPECT_EQ(easy->LevelCount(), 3);
}

TEST(LevelCategoryPackMgr, DataErrorsFailTheBuildAndLeaveItEmpty) {
  struct Case {
    const char* what;
    std::vector<CatalogueFixture::PackRow> packs;
    const char* error;
  };
  // In the first case 16 and 17 do have level rows, so the build fails only at 18, the end of the
  // range. In the second, level 4 closes pack 1 and opens pack 2; the message names the pack that
  // came later.
  const Case cases[] = {
      {"an id without a level row", {{1, 1, 1, 1, 4, 0}, {2, 1, 1, 16, 18, 0}},
       "Category.AddPack: no level row for id 18 of pack 2"},
      {"an id in two packs", {{1, 1, 1, 1, 4, 0}, {2, 1, 2, 4, 6, 0}},
       "LevelCategoryPackMgr.Load: level id 4 is in two packs (the second is pack 2)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CatalogueFixture fixture(c.packs);
    LogCapture log;
    EXPECT_FALSE(Mgr::Load());
    EXPECT_TRUE(log.Contains(c.error)) << testing::PrintToString(log.Texts());
    // Pack 1 has no error in either case, yet nothing of it may remain: a partly built tree would
    // look like a smaller catalogue.
    EXPECT_TRUE(Mgr::mLevelDic.empty());
    EXPECT_TRUE(Mgr::mCategoryDic.empty());
    EXPECT_TRUE(Mgr::mGroupTypeDic.empty());
  }
}

TEST(LevelCategoryPackMgr, StarsNeverGoDownAndTheBestMarkStays) {
  CatalogueFixture fixture;
  ASSERT_TRUE(Mgr::Load());
  RecordingOutlet& outlet = fixture.Outlet();

  // Level 3 is won with 3 stars in 6 moves and the best mark; the last argument asks for the flush
  // that the restart below depends on.
  Mgr::SetLevelStars(3, 3, 6, true, true);
  EXPECT_EQ(outlet.events, (std::vector<std::string>{"StarCountChanged"}));
  outlet.events.clear();
  // Stars and moves are kept separately: this win has fewer stars but also fewer moves, so the
  // stars stay at 3 while the moves drop from 6 to 4. The 9 moves of the next win change nothing.
  Mgr::SetLevelStars(3, 1, 4, false, true);
  EXPECT_TRUE(outlet.events.empty()) << "a win that raises nothing fires nothing";
  Mgr::SetLevelStars(3, 2, 9, false, true);
  EXPECT_EQ(Mgr::GetLevelStars(3), 3);
  EXPECT_TRUE(Mgr::GetLevelBest(3));
  EXPECT_EQ(Mgr::GetLevel(3)->mBestPlayMoves, 4) << "the fewest moves of any win";

  Mgr::SetLevelStars(5, 7, 12, false, false);
  EXPECT_EQ(Mgr::GetLevelStars(5), 3) << "never above 3";
  // Level 3 and level 5 give 3 each; the 7 stars passed for level 5 were cut to 3 before being
  // counted.
  EXPECT_EQ(Mgr::TotalStars(), 6);
  EXPECT_EQ(Mgr::TotalBest(), 1);

  // What was saved with the flush reads back after a restart; level 5 was
  // not written to the file.
  Engine::PrefsStore::SetShared(Engine::PrefsStore::Open(fixture.PrefsPath()));
  // Load takes the results from the shared store, so the reopened store has to be in place before
  // this call.
  ASSERT_TRUE(Mgr::Load());
  EXPECT_EQ(Mgr::GetLevelStars(3), 3);
  EXPECT_TRUE(Mgr::GetLevelBest(3));
  EXPECT_EQ(Mgr::GetLevel(3)->mBestPlayMoves, 4);
  EXPECT_EQ(Mgr::GetLevelStars(5), 0);
}

TEST(LevelCategoryPackMgr, SavingWritesOnlyWhatWasEarned) {
  CatalogueFixture fixture;
  ASSERT_TRUE(Mgr::Load());
  Mgr::SetLevelStars(2, 1, 9, false, false);
  Mgr::Save(false);
  EXPECT_TRUE(CryptoPrefs::HasKey("StartCount_2"));
  EXPECT_TRUE(CryptoPrefs::HasKey("BestPlayMoves_2"));
  EXPECT_FALSE(CryptoPrefs::HasKey("IsBest_2"));
  // The default of -1 tells a stored zero from a missing key: unlike the level keys, the extra
  // stars are written even at 0.
  EXPECT_EQ(CryptoPrefs::GetInt("ExtraStars", -1), 0);
  for (const char* key : {"StartCount_1", "IsBest_1", "BestPlayMoves_1", "StartCount_16"}) {
    EXPECT_FALSE(CryptoPrefs::HasKey(key)) << key << ": a level never won writes nothing";
  }

  // A zero never overwrites: a stored result survives a catalogue that
  // lost it in memory.
  Mgr::GetLevel(2)->mStartCount = 0;
  Mgr::Save(false);
  EXPECT_EQ(CryptoPrefs::GetInt("StartCount_2", 0), 1);
}

TEST(LevelCategoryPackMgr, UnknownLevelsAreLoggedAndAnswerNothing) {
  CatalogueFixture fixture;
  ASSERT_TRUE(Mgr::Load());
  LogCapture log;
  EXPECT_EQ(Mgr::GetLevelStars(99), 0);
  // Level 17 is unknown here in spite of its table row, because lookups go through the dictionary
  // of levels that belong to a pack.
  EXPECT_FALSE(Mgr::GetLevelBest(17));
  Mgr::SetLevelStars(99, 3, 1, true, true);
  EXPECT_EQ(log.Texts(), (std::vector<std::string>{"No level with id: 99", "No level with id: 17",
                                                   "No level with id: 99"}));
  EXPECT_TRUE(fixture.Outlet().events.empty());
  EXPECT_EQ(Mgr::TotalStars(), 0);
}

TEST(LevelCategoryPackMgr, OneGrantCrossingTwoThresholdsOpensBothInOrder) {
  CatalogueFixture fixture;
  ASSERT_TRUE(Mgr::Load());
  RecordingOutlet& outlet = fixture.Outlet();
  outlet.passed = {{1, 4}, {2, 0}, {3, 0}};
  // 15 stars stay below the thresholds of categories 2 and 3, so the next grant has both still
  // ahead of it.
  Mgr::AddExtraStars(15);
  EXPECT_TRUE(Mgr::IsCategoryLocked(2));
  // The variable is a reference, so this clears the fixture's own recorder and drops what the
  // first grant recorded. The passed levels are cleared too and must be set again.
  outlet = RecordingOutlet{};
  outlet.passed = {{1, 4}, {2, 0}, {3, 0}};

  Mgr::AddExtraStars(30);

  EXPECT_EQ(Mgr::TotalStars(), 45);
  // Opening a category stores the id before its first level: 9 - 1 = 8 and 15 - 1 = 14. Category 1
  // keeps its 4.
  EXPECT_EQ(outlet.passed, (std::map<uint16_t, int>{{1, 4}, {2, 8}, {3, 14}})) << "each first level becomes playable";
  EXPECT_EQ(outlet.events, (std::vector<std::string>{"StarCountChanged", "CategoryUnlocked", "CategoryUnlocked",
                                                     "PlayAddStarEffect"}));
  // Parameters are recorded in step with the events, so entries 1 and 2 belong to the two unlocks
  // and carry the category ids. The cast needs the exact type that was stored and throws on
  // another.
  EXPECT_EQ(std::any_cast<uint16_t>(outlet.params[1]), 2);
  EXPECT_EQ(std::any_cast<uint16_t>(outlet.params[2]), 3);
  EXPECT_EQ(std::any_cast<float>(outlet.params[3]), 1.0f);
  ASSERT_EQ(outlet.tips.size(), 3u);
  for (int i : {0, 1}) {
    EXPECT_EQ(outlet.tips[i].title, "New difficulty");
    EXPECT_EQ(outlet.tips[i].text, "A new difficulty is open!");
    EXPECT_EQ(outlet.tips[i].icon, "unlock");
  }
  EXPECT_EQ(outlet.tips[2].title, "Stars!");
  EXPECT_EQ(outlet.tips[2].text, "You got 30 stars! 30!");
  EXPECT_EQ(outlet.tips[2].icon, "star");
  EXPECT_FALSE(Mgr::IsCategoryLocked(2));
  EXPECT_TRUE(Mgr::IsLevelAvailable(9));
  // With 8 stored, only level 9 is next; level 10 waits until 9 is won.
  EXPECT_FALSE(Mgr::IsLevelAvailable(10));

  // Saved at once, with the flush.
  Engine::PrefsStore::SetShared(Engine::PrefsStore::Open(fixture.PrefsPath()));
  EXPECT_EQ(CryptoPrefs::GetInt("ExtraStars", 0), 45);
}

TEST(LevelCategoryPackMgr, OnlyARiseThatCrossesAThresholdOpensACategory) {
  CatalogueFixture fixture;
  // Stored before Load, so the 25 stars are the starting total and not a rise that could cross a
  // threshold.
  CryptoPrefs::SetInt("ExtraStars", 25);
  ASSERT_TRUE(Mgr::Load());
  RecordingOutlet& outlet = fixture.Outlet();
  outlet.passed = {{1, 0}, {2, 0}, {3, 0}};

  // 25 is past category 2's threshold already: a later rise does not look back.
  Mgr::SetLevelStars(1, 3, 3, true, false);
  EXPECT_EQ(outlet.events, (std::vector<std::string>{"StarCountChanged"}));
  EXPECT_EQ(outlet.passed[2], 0);
  EXPECT_TRUE(outlet.tips.empty());

  // A win that crosses 40 opens category 3.
  Mgr::AddExtraStars(5);
  // The total is now 25 + 3 + 5 = 33. The three wins below bring it to 36, 39 and 42, so only the
  // last one crosses 40.
  outlet.events.clear();
  Mgr::SetLevelStars(2, 3, 5, true, false);
  EXPECT_EQ(Mgr::TotalStars(), 36);
  EXPECT_EQ(outlet.events, (std::vector<std::string>{"StarCountChanged"}));
  Mgr::SetLevelStars(3, 3, 6, true, false);
  Mgr::SetLevelStars(4, 3, 8, true, false);
  EXPECT_EQ(Mgr::TotalStars(), 42);
  EXPECT_EQ(outlet.passed[3], 14);
  EXPECT_EQ(outlet.passed[2], 0);
}

TEST(LevelCategoryPackMgr, UnlockingNeedsAnUnopenedEntryAndNeverTouchesLevelOne) {
  // Category 1 starts at level 1 and has threshold 5; category 2 threshold 5 too.
  CatalogueFixture fixture({{1, 1, 1, 1, 4, 5}, {2, 1, 2, 5, 8, 5}, {3, 1, 3, 9, 12, 5}});
  ASSERT_TRUE(Mgr::Load());
  RecordingOutlet& outlet = fixture.Outlet();
  outlet.passed = {{1, 0}, {2, 0}};  // the progress store knows no category 3

  // Going from 0 to exactly 5 counts as crossing, and all three categories have that threshold.
  // Only category 2 opens: category 1 starts at level 1, and category 3 has no entry to change.
  Mgr::AddExtraStars(5);
  EXPECT_EQ(outlet.passed, (std::map<uint16_t, int>{{1, 0}, {2, 4}}));
  EXPECT_EQ(outlet.tips.size(), 2u) << "one unlock tip and the star tip";

  // Opening category 2 again would store 4 and take back the progress made since.
  outlet.passed[2] = 6;
  Mgr::UnlockCategory(2);
  EXPECT_EQ(outlet.passed[2], 6) << "an opened category stays as it is";
  Mgr::UnlockCategory(42);
  EXPECT_EQ(outlet.tips.size(), 2u);
  EXPECT_FALSE(Mgr::IsCategoryLocked(1)) << "the category of level 1 is never locked";
  EXPECT_TRUE(Mgr::IsCategoryLocked(3));
}

TEST(LevelCategoryPackMgr, LevelAvailabilityFollowsTheCategorysPassedLevel) {
  CatalogueFixture fixture;
  ASSERT_TRUE(Mgr::Load());
  RecordingOutlet& outlet = fixture.Outlet();
  struct Case {
    std::map<uint16_t, int> passed;
    uint16_t level;
    bool available;
  };
  // A level other than 1 is available when its own category has a passed level above 0 and the
  // level's id is at most one past it.
  const Case cases[] = {
      {{}, 1, true},               // level 1 is always playable
      {{}, 2, false},
      {{{1, 1}}, 2, true},         // each win opens the next id
      {{{1, 1}}, 3, false},
      {{{1, 6}}, 7, true},
      {{{1, 6}}, 5, true},
      {{{2, 0}}, 9, false},        // nothing is playable before the category is opened
      {{{2, 8}}, 9, true},         // opened: its first level
      {{{2, 8}}, 10, false},
      {{{2, 12}}, 13, true},
      {{{1, 16}}, 15, false},      // another category's progress does not count
      {{{1, 16}}, 17, false},      // a level row that belongs to no pack
      {{{1, 16}}, 99, false},      // no level row at all
  };
  for (const Case& c : cases) {
    // Load is not repeated between cases: availability is worked out from the outlet's current
    // values at each call.
    outlet.passed = c.passed;
    EXPECT_EQ(Mgr::IsLevelAvailable(c.level), c.available) << "level " << c.level;
  }
}

TEST(LevelCategoryPackMgr, PassedLevelCountCountsStarredIdsOfTheSpan) {
  CatalogueFixture fixture;
  ASSERT_TRUE(Mgr::Load());
  // Levels 9 and 14 are the two ends of category 2's span, so both ends are shown to count. Level
  // 1 counts for category 1 only, and its 2 stars still make one level.
  Mgr::SetLevelStars(9, 1, 20, false, false);
  Mgr::SetLevelStars(14, 2, 20, false, false);
  Mgr::SetLevelStars(1, 2, 20, false, false);
  EXPECT_EQ(Mgr::GetCategoryPassedLevelCount(2), 2);
  EXPECT_EQ(Mgr::GetCategoryPassedLevelCount(1), 1);
  EXPECT_EQ(Mgr::GetCategoryPassedLevelCount(9), 0);
}
