/*
 * Walks the categories from key 1 up to the first gap, and makes the next level ID from the passed
 * level of the category it stops at.
 */
#include "menu/browser/ContinueGame.h"

#include "data/catalogue/Category.h"
#include "data/catalogue/LevelCategoryPackMgr.h"
#include "services/progress/GlobalData.h"

uint16_t ContinueGame::NextLevel() {
  int passed = 0;
  for (int key = 1; key <= 99; ++key) {
    const Category* category = LevelCategoryPackMgr::GetCategory(static_cast<uint16_t>(key));
    if (!category) break;
    passed = GlobalData::GetCurPassedLevelForCategory(category->mCategoryID);
    if (key == 1 && passed == 0) break;
    // With levels 101 to 200, a passed value from 100 to 199 stops here.
    if (category->mStartLevelID - 1 <= passed && passed < category->mEndLevelID) break;
  }
  const int next = passed + 1;
  if (next > 0xFFFF || !LevelCategoryPackMgr::GetLevel(static_cast<uint16_t>(next))) return 0;
  return static_cast<uint16_t>(next);
}
