/*
 * Feeds deliberately broken catalogues to CatalogueChecker::Check and compares the complete list
 * of lines it returns, so order matters and one extra line fails a case. A ContentFixture first
 * fills the shared static tables and a level folder with sound content; the test then changes a
 * record or a file and runs the check. The tables are global and are emptied when the fixture
 * dies, so changes and checks need one alive, and two must not overlap.
 */
#include <fstream>
#include <functional>

#include <gtest/gtest.h>

#include "authoring/checks/CatalogueChecker.h"
#include "tests/data/ContentFixture.h"

namespace {

using EMoveDir = GlobalDefine::EMoveDir;

// breakIt changes the sound content and lines is the whole expected output; an empty list means
// the checker must accept the change.
struct Case {
  const char* what;
  std::function<void(ContentFixture&)> breakIt;
  std::vector<std::string> lines;
};

void ExpectLines(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    // Rebuilt for each case, so that one breakage cannot leak into the next.
    ContentFixture content;
    c.breakIt(content);
    EXPECT_EQ(CatalogueChecker::Check(ContentFixture::Tables(), content.LevelFolder()), c.lines) << c.what;
  }
}

// The lookup is dereferenced unchecked, so the id must be in the table. A Drop on the same map
// replaces its records with copies and leaves such a reference dangling.
LevelData& Level(uint16_t id) { return *ContentFixture::Tables().mLevelDataMap.Find(id); }
PackData& Pack(uint16_t id) { return *ContentFixture::Tables().mPackDataMap.Find(id); }

}  // namespace

TEST(CatalogueChecker, SoundContentHasNoProblem) {
  ContentFixture content;
  EXPECT_EQ(CatalogueChecker::Check(ContentFixture::Tables(), content.LevelFolder()), std::vector<std::string>{});
}

TEST(CatalogueChecker, LevelRecordsRunFromOneWithoutGapsAndDescribeBuildableBoards) {
  ExpectLines({
      {"two records missing",
       [](ContentFixture& c) {
         // Both ids lie in pack 3 (25-36), so the gap is reported for the run of ids and again for
         // the pack. The files go too, or each would be one without a record.
         for (uint16_t id = 30; id <= 31; ++id) {
           ContentFixture::Drop(ContentFixture::Tables().mLevelDataMap, id);
           std::filesystem::remove(c.LevelFile(id));
         }
       },
       {"levels 30-31: no level record; level ids run from 1 without gaps",
        "pack 3: levels 30-31 without a level record"}},
      {"a record past the last pack", [](ContentFixture& c) { c.AddLevel(49); }, {"level 49: in no pack"}},
      {"board type and size disagree",
       [](ContentFixture&) {
         // A 6x6 board is allowed but disagrees with the board type, 5x6 is not square and 9x9 is
         // too large. The files still hold 5x5 boards, so each level gets a second line when its
         // file is compared.
         Level(3).mRow = Level(3).mCol = 6;
         Level(4).mCol = 6;
         Level(5).mRow = Level(5).mCol = 9;
       },
       {"level 3: mBoardType Board_5 is not a 6x6 board",
        "level 4: a 5x6 board; levels are square boards of 5 to 8 cells",
        "level 5: a 9x9 board; levels are square boards of 5 to 8 cells",
        "level 3: the board is 5x5, its record says 6x6", "level 4: the board is 5x5, its record says 5x6",
        "level 5: the board is 5x5, its record says 9x9"}},
      {"no target, no types",
       [](ContentFixture&) {
         Level(1).mUseBlockTyps = "none";
         Level(7).mUnlockMoveCnt = 0;
       },
       {"level 1: mUseBlockTyps \"none\" allows no block type", "level 7: mUnlockMoveCnt 0 is no target",
        "level 1: block type v2 is not in mUseBlockTyps \"none\"",
        "level 7: the stored solution has 2 moves, mUnlockMoveCnt says 0"}},
  });
}

TEST(CatalogueChecker, PacksHoldTwelveLevelsAndCategoriesUnbrokenSpans) {
  ExpectLines({
      {"a short pack",
       [](ContentFixture&) { Pack(2).mLevelEndID = 23; },
       {"pack 2: 11 levels (13-23); a pack holds 12", "level 24: in no pack"}},
      {"an empty pack",
       [](ContentFixture&) { Pack(4).mLevelEndID = 36; },
       {"pack 4: 0 levels (37-36); a pack holds 12", "levels 37-48: in no pack"}},
      {"overlapping packs",
       [](ContentFixture&) {
         // Shifting pack 3 from 25-36 to 24-35 leaves level 36 without a pack and level 24 with
         // two. The span line counts 24 as pack 2's, so it breaks category 2.
         Pack(3).mLevelStartID = 24;
         Pack(3).mLevelEndID = 35;
       },
       {"level 24: in pack 2 and in pack 3", "level 36: in no pack",
        "category 2: span 24-35 is broken by level 24 (in no pack of it)"}},
      {"a category split by another",
       [](ContentFixture& c) {
         for (uint16_t id = 49; id <= 60; ++id) c.AddLevel(id);
         // Category 2 now holds 25-36 and 49-60, and its span 25-60 encloses category 3's 37-48.
         // Pack 5 needs its name, string 1200 + 5, or a missing name would be reported as well.
         c.AddPack(5, 2, 2, 49, 60, 20);
         c.AddString(1205, "pack 5", {"Name", "名字", "名字"});
       },
       {"category 2: span 25-60 is broken by levels 37-48 (in no pack of it)"}},
      {"level 1 outside group type 1's first category",
       [](ContentFixture&) {
         for (uint16_t id = 1; id <= 2; ++id) Pack(id).mGroupTypeID = 2;
         for (uint16_t id = 3; id <= 4; ++id) Pack(id).mGroupTypeID = 1;
       },
       {"level 1: in category 1, not in the first category of group type 1"}},
  });
}

// A category takes the threshold of its first pack; the fixture's are 0, 20 and 50. The first must
// be 0, later ones must be at least 1 and rise strictly, and none may exceed three stars for each
// level open before it.
TEST(CatalogueChecker, ThresholdsRiseAndAreReachableFromTheStarsOfOpenCategories) {
  ExpectLines({
      {"first category with a threshold",
       [](ContentFixture&) { Pack(1).mUnlockStartCount = 5; },
       {"category 1: holds level 1 and is always open; its threshold 5 should be 0"}},
      {"a later pack's threshold does not count", [](ContentFixture&) { Pack(2).mUnlockStartCount = 5; }, {}},
      {"stars never open it",
       [](ContentFixture&) { Pack(3).mUnlockStartCount = 0; },
       {"category 2: threshold 0 never opens it; stars open a category at 1 or more"}},
      {"same as the one before",
       [](ContentFixture&) { Pack(4).mUnlockStartCount = 20; },
       {"category 3: threshold 20 does not rise above category 2's 20"}},
      // Levels 1-36 give at most 108 stars before category 3 opens.
      {"just in reach", [](ContentFixture&) { Pack(4).mUnlockStartCount = 108; }, {}},
      {"out of reach",
       [](ContentFixture&) { Pack(4).mUnlockStartCount = 109; },
       {"category 3: threshold 109 is out of reach; the 36 levels open before it give at most 108 stars"}},
      {"falling",
       [](ContentFixture&) {
         // 60 is within category 2's reach, as the 24 levels before it give up to 72 stars, and 50
         // is within category 3's 108, so only the fall is reported.
         Pack(3).mUnlockStartCount = 60;
         Pack(4).mUnlockStartCount = 50;
       },
       {"category 3: threshold 50 does not rise above category 2's 60"}},
  });
}

TEST(CatalogueChecker, EveryNameAndLookedUpTextIsThereInThreeLanguages) {
  ExpectLines({
      {"a pack name missing",
       [](ContentFixture&) { ContentFixture::Drop(ContentFixture::Tables().mStringsDataMap, 1203); },
       {"pack 3's name (string 1203): no such string"}},
      {"empty slots of names",
       [](ContentFixture&) {
         ContentFixture::Tables().mStringsDataMap.Find(1002)->mStrings[2].clear();
         ContentFixture::Tables().mStringsDataMap.Find(1103)->mStrings[0].clear();
       },
       {"group type 2's name (string 1002): no traditional Chinese text",
        "category 3's name (string 1103): no English text"}},
      {"a later row's name id is not read", [](ContentFixture&) { Pack(2).mCategoryName = 999; }, {}},
      {"a numbered variant missing, another without its count",
       [](ContentFixture&) {
         // Renaming leaves one required name without a row, and the new name draws no line. The id
         // 21 expected for the other row comes from the fixture numbering RequiredTexts() from 1,
         // so it shifts if entries are added before it.
         for (StringsData& row : ContentFixture::Tables().mStringsDataMap) {
           if (row.mRefName == "获得道具提示6") row.mRefName = "获得道具提示7";
           if (row.mRefName == "任务进度提示") row.mStrings[1] = "还差几关";
         }
       },
       {"text 获得道具提示6: no string has this reference name",
        "text 任务进度提示 (string 21): the simplified Chinese text has no [%d] for the count"}},
      {"the first row of a reference name is the one read",
       [](ContentFixture& c) {
         c.AddString(2000, "获得星星提示1", {"", "", ""});
       },
       {}},
  });
}

TEST(CatalogueChecker, BothChannelsSellHintItemsAndTheRemovalOfAds) {
  ExpectLines({
      {"no remove-ads product on GooglePlay",
       [](ContentFixture&) { ContentFixture::Drop(ContentFixture::Tables().mIAPDataMap, 4); },
       {"GooglePlay: no remove-ads product (RemoveAd)"}},
      {"a reference name twice in a channel, a product of no items",
       [](ContentFixture& c) {
         // The name small on GooglePlay's product 3 is no clash, as names are compared within a
         // channel. Product 3 still counts as GooglePlay's hint item product despite its 0 items,
         // since no line reports one missing.
         c.AddProduct(5, "small", IAPData::EChannel::AppStore, IAPData::EIAPFunction::BuyItem);
         ContentFixture::Tables().mIAPDataMap.Find(3)->mParamCount = 0;
         ContentFixture::Tables().mIAPDataMap.Find(3)->mIAPID.clear();
       },
       {"product 5: reference name small is product 1's on AppStore", "product 3: no store id (mIAPID)",
        "product 3: sells 0 items"}},
      {"an unknown channel",
       [](ContentFixture&) {
         ContentFixture::Tables().mIAPDataMap.Find(1)->mChanel = static_cast<IAPData::EChannel>(7);
       },
       {"AppStore: no hint item product (BuyItem)", "product 1: channel 7 is neither AppStore (0) nor GooglePlay (1)"}},
  });
}

TEST(CatalogueChecker, EveryRecordHasAFileAndEveryFileARecord) {
  ContentFixture content;
  std::filesystem::remove(content.LevelFile(7));
  // Boards 70 and 71 differ from those of levels 1 to 48, so no board is repeated.
  content.WriteLevelFile(99, *ContentFixture::Board(70));
  content.WriteLevelFile(0, *ContentFixture::Board(71));
  std::ofstream(content.LevelFile(3) + ".png") << "a preview is no level file";
  EXPECT_EQ(CatalogueChecker::Check(ContentFixture::Tables(), content.LevelFolder()),
            (std::vector<std::string>{"level 7: no level file " + content.LevelFile(7),
                                      content.LevelFile(0) + ": a level file without a level record",
                                      content.LevelFile(99) + ": a level file without a level record"}));

  // The three earlier problems stay, so this makes four, and level 15 comes second, between level
  // 7 and the stray files.
  std::ofstream(content.LevelFile(15), std::ios::binary) << "cut";
  auto problems = CatalogueChecker::Check(ContentFixture::Tables(), content.LevelFolder());
  ASSERT_EQ(problems.size(), 4u);
  EXPECT_TRUE(problems[1].starts_with("level 15: " + content.LevelFile(15) + " is no level file: ")) << problems[1];
}

TEST(CatalogueChecker, BoardsUseAllowedTypesAndStoreSolutionsOfTheirLengthThatReplay) {
  ExpectLines({
      {"a block type the record does not allow",
       [](ContentFixture& c) {
         // A, B and R are blocks 1, 2 and 3. B goes up to rows 0-1, then red slides from columns
         // 0-1 to 3-4, so the two moves solve the board and only the three-cell A is at fault.
         auto board = DataOfBoard::BoardText::FromRows({"AAA..", "...B.", "RR.B.", ".....", "....."});
         auto solution = std::make_shared<DataOfBoard::BoardMoves>();
         solution->mBlockMoveDataList = {{2, EMoveDir::Up, 1}, {3, EMoveDir::Right, 3}};
         board->mBoardMoves = solution;
         c.WriteLevelFile(8, *board);
       },
       {"level 8: block type h3 is not in mUseBlockTyps \"h2 v2\""}},
      {"\"all\" allows every type, the red block needs no allowance",
       [](ContentFixture&) {
         // The word is matched whatever its case. Level 2 has just the horizontal red block and a
         // v2, so leaving h2 out of its list does no harm.
         Level(8).mUseBlockTyps = "ALL";
         Level(2).mUseBlockTyps = "v2";
       },
       {}},
      {"solutions that do not replay",
       [](ContentFixture& c) {
         // Red moves while block 1 still stands in its way; on level 10 it moves 2 cells instead
         // of 3 and stops one short of the exit.
         c.WriteLevelFile(9, *ContentFixture::Board(9, {{2, EMoveDir::Right, 3}, {1, EMoveDir::Up, 1}}));
         c.WriteLevelFile(10, *ContentFixture::Board(10, {{1, EMoveDir::Up, 1}, {2, EMoveDir::Right, 2}}));
         c.WriteLevelFile(11, *ContentFixture::Board(11, {{1, EMoveDir::None, 1}, {2, EMoveDir::Right, 3}}));
         auto unsolved = ContentFixture::Board(12);
         unsolved->mBoardMoves.reset();
         c.WriteLevelFile(12, *unsolved);
         c.WriteLevelFile(13, *ContentFixture::Board(13, {{1, EMoveDir::Up, 1}, {5, EMoveDir::Right, 3}}));
         // The borrowed solution keeps the move count at the record's 2, so the missing red block
         // is the only line for this level.
         auto noRed = DataOfBoard::BoardText::FromRows({".....", "...A.", "BB.A.", ".....", "....."});
         noRed->mBoardMoves = ContentFixture::Board(14)->mBoardMoves;
         c.WriteLevelFile(14, *noRed);
       },
       {"level 9: the stored solution's move 1 (block 2 Right 3) is blocked",
        "level 10: the stored solution leaves the red block off the exit",
        "level 11: the stored solution's move 1 (block 1 None 1) has no direction",
        "level 12: the stored solution has 0 moves, mUnlockMoveCnt says 2", "level 12: no stored solution",
        "level 13: the stored solution's move 2 (block 5 Right 3) is blocked", "level 14: no red block"}},
      {"a board met before",
       [](ContentFixture& c) { c.WriteLevelFile(20, *ContentFixture::Board(3)); },
       {"level 20: the same board as level 3"}},
      {"a move count other than the record's",
       [](ContentFixture&) { Level(14).mUnlockMoveCnt = 3; },
       {"level 14: the stored solution has 2 moves, mUnlockMoveCnt says 3"}},
  });
}
