#include <algorithm>

#include <gtest/gtest.h>

#include "board/BoardData.h"
#include "data/catalogue/LevelCategoryPackMgr.h"
#include "authoring/checks/CatalogueChecker.h"
#include "authoring/checks/CatalogueOutline.h"
#include "data/tables/StaticDataMgr.h"
#include "engine/io/HostEnvironment.h"
#include "engine/prefs/PrefsStore.h"
#include "menu/previews/LevelPreviewChecker.h"
#include "menu/previews/PreviewStudio.h"
#include "services/progress/SaveFailureNotice.h"

namespace {

const std::string kResources = std::string(SHUNT_SOURCE_DIR) + "/Assets/Resources";

// The committed tables, loaded as the game loads them.
class ShippedContentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::HostEnvironment::SetResourceRoot(kResources);
    StaticDataMgr::mInstance().Clear();
    ASSERT_TRUE(StaticDataMgr::mInstance().LoadData());
  }
  void TearDown() override {
    StaticDataMgr::mInstance().Clear();
    Engine::HostEnvironment::SetResourceRoot("");
  }
  static const StaticDataMgr& Tables() { return StaticDataMgr::mInstance(); }
  static const LevelData& Level(int id) { return *Tables().mLevelDataMap.Find(static_cast<uint16_t>(id)); }
};

}  // namespace

TEST_F(ShippedContentTest, PassesTheContentCheck) {
  EXPECT_EQ(CatalogueChecker::Check(Tables(), kResources + "/Levels"), std::vector<std::string>{});
}

// Rebuilt or re-ordered levels change the board behind an id; the committed
// pictures must follow (scripts/build-content redraws them).
TEST_F(ShippedContentTest, ShipsACurrentPreviewOfEveryLevel) {
  Engine::PrefsStore::SetShared(std::make_unique<Engine::PrefsStore>(""));
  ASSERT_TRUE(LevelCategoryPackMgr::Load());
  {
    PreviewStudio studio;
    EXPECT_EQ(LevelPreviewChecker::Check(studio.Creator(), Tables(), kResources), std::vector<std::string>{});
  }
  LevelCategoryPackMgr::Clear();
  Engine::PrefsStore::SetShared(nullptr);
}

// What the check does not judge but the catalogue was designed to be: a
// shape that fits the browser's pages and a difficulty that rises.
TEST_F(ShippedContentTest, KeepsTheShapeAndTheCurveOfItsDesign) {
  const CatalogueOutline outline(Tables());
  EXPECT_GE(outline.mGroupTypes.size(), 4u);
  EXPECT_LE(outline.mGroupTypes.size(), 10u);
  for (const auto& group : outline.mGroupTypes) {
    // The red block's colour follows a category's place in its group type: five colours.
    EXPECT_GE(group.mCategories.size(), 3u) << "group type " << group.mGroupTypeID;
    EXPECT_LE(group.mCategories.size(), 5u) << "group type " << group.mGroupTypeID;
  }
  EXPECT_GE(Tables().mLevelDataMap.size(), 480u);

  for (int id : {1, 2}) {
    // The move guide teaches the rule on the first two levels.
    EXPECT_GE(Level(id).mUnlockMoveCnt, 2) << id;
    EXPECT_LE(Level(id).mUnlockMoveCnt, 3) << id;
  }
  EXPECT_EQ(Level(1).mRow, 5);

  double lastMeanMoves = 0;
  int lastSize = 5;
  std::string lastTypes;
  int lastGroup = -1;
  for (const auto& category : outline.mCategories) {
    const std::string name = "category " + std::to_string(category.mCategoryID);
    // A group type may begin again on smaller boards with fewer kinds of
    // block (the expert tier goes back to 6 x 6 and straight blocks), but
    // never with fewer moves.
    if (category.mGroupTypeID != lastGroup) {
      lastGroup = category.mGroupTypeID;
      lastSize = 5;
      lastTypes.clear();
    }
    EXPECT_GE(category.mPacks.size(), 2u) << name;
    EXPECT_LE(category.mPacks.size(), 10u) << name;
    std::vector<int> ids;
    for (const PackData* pack : category.mPacks) {
      for (int id = pack->mLevelStartID; id <= pack->mLevelEndID; ++id) ids.push_back(id);
    }
    std::sort(ids.begin(), ids.end());
    for (size_t i = 1; i < ids.size(); ++i) {
      EXPECT_GE(Level(ids[i]).mUnlockMoveCnt, Level(ids[i - 1]).mUnlockMoveCnt) << name << ", level " << ids[i];
    }
    // Each category asks for more moves on the whole than the one before,
    // on boards no smaller, with no fewer block types.
    double meanMoves = 0;
    for (int id : ids) meanMoves += Level(id).mUnlockMoveCnt;
    meanMoves /= static_cast<double>(ids.size());
    EXPECT_GT(meanMoves, lastMeanMoves) << name;
    lastMeanMoves = meanMoves;
    const LevelData& first = Level(ids.front());
    EXPECT_GE(first.mRow, lastSize) << name;
    lastSize = first.mRow;
    for (int id : ids) {
      const std::string types = DataOfBoard::BoardData::GetCanUseBlockTypeStringFromLevelData(Level(id).mUseBlockTyps);
      for (const char* token : {"h2", "h3", "h4", "v2", "v3", "v4", "sq2"}) {
        if (lastTypes.find(token) != std::string::npos) {
          EXPECT_NE(types.find(token), std::string::npos) << "level " << id << " drops " << token;
        }
      }
      lastTypes = types;
    }
  }
}

// The notice of a failed save speaks every language the game does.
TEST_F(ShippedContentTest, SaysAFailedSaveInEveryLanguage) {
  using F = SaveFailureNotice::ESaveFailure;
  for (const char* ref : {SaveFailureNotice::kTitleRef, SaveFailureNotice::TextRef(F::DiskFull),
                          SaveFailureNotice::TextRef(F::NotWritable), SaveFailureNotice::TextRef(F::Unreadable),
                          SaveFailureNotice::TextRef(F::Other)}) {
    const StringsData* row = nullptr;
    for (const StringsData& data : Tables().mStringsDataMap) {
      if (!row && data.mRefName == ref) row = &data;
    }
    ASSERT_NE(row, nullptr) << ref;
    for (const std::string& text : row->mStrings) EXPECT_FALSE(text.empty()) << ref;
  }
}
