/*
 * Runs ContinueGame::NextLevel over a table of progress states set straight into GlobalData.
 */
#include <gtest/gtest.h>

#include <map>

#include "tests/data/CatalogueFixture.h"
#include "menu/browser/ContinueGame.h"
#include "services/progress/GlobalData.h"

// The fixture's catalogue: category 1 = levels 1-8, category 2 = 9-14,
// category 3 = 15-16 (level 17 has a row but no pack).
TEST(ContinueGame, PicksTheLevelAfterTheFurthestPassedInTheFirstOpenUnfinishedCategory) {
  CatalogueFixture fixture;
  ASSERT_TRUE(LevelCategoryPackMgr::Load());
  const struct {
    const char* what;
    // Category to furthest passed level. The level before a category's first means open with
    // nothing passed, so 8 opens category 2 and gives 9, while 0 leaves it locked.
    std::map<uint16_t, int> passed;
    uint16_t expected;
  } cases[] = {
      {"a new player starts level 1", {}, 1},
      {"nothing passed in the first category", {{1, 0}, {2, 0}, {3, 0}}, 1},
      {"the level after the furthest passed", {{1, 3}, {2, 0}, {3, 0}}, 4},
      {"category 1 finished, category 2 opened", {{1, 8}, {2, 8}, {3, 0}}, 9},
      {"a locked category is skipped", {{1, 8}, {2, 0}, {3, 14}}, 15},
      {"none qualifies: the last one examined, still locked, gives level 1", {{1, 8}, {2, 0}, {3, 0}}, 1},
      {"everything finished: the browser opens", {{1, 8}, {2, 14}, {3, 16}}, 0},
  };
  for (const auto& c : cases) {
    // The map is static: each case replaces it whole, and it is cleared at the end for the tests
    // that follow.
    GlobalData::sCurPassedLevels = c.passed;
    EXPECT_EQ(ContinueGame::NextLevel(), c.expected) << c.what;
  }
  GlobalData::sCurPassedLevels.clear();
}
