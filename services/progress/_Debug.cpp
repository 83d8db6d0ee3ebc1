/*
 * Both pass buttons work out a range of level ids and hand each id to PassLevel, which records the
 * stars first and then tells GlobalData. Progress is saved once after the loop, before the menu
 * scene is loaded.
 */
#include "services/progress/_Debug.h"

#include <algorithm>

#include "data/catalogue/LevelCategoryPackMgr.h"
#include "data/tables/LevelData.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "services/progress/GlobalData.h"

bool _Debug::IsOn = false;

namespace {

constexpr int kLevelsPerPress = 5;

}  // namespace

void _Debug::OnStart() {
  IsOn = true;
  GetObject()->KeepAlive();
}

void _Debug::PassLevel(uint16_t levelID) {
  Level* level = LevelCategoryPackMgr::GetLevel(levelID);
  // An id without a level is skipped, so a gap in a range does no harm.
  if (!level) return;
  LevelCategoryPackMgr::SetLevelStars(levelID, 3, level->mData->mUnlockMoveCnt, true, false);
  GlobalData::OnLevelPassed(levelID);
}

void _Debug::OnPassLevelBtn(uint16_t categoryID) {
  Category* category = LevelCategoryPackMgr::GetCategory(categoryID);
  if (!category) return;
  // A category never opened has passed level 0; its next level is its first,
  // not level 1 of another category.
  const int first = std::max<int>(GlobalData::GetCurPassedLevelForCategory(categoryID) + 1, category->mStartLevelID);
  // With levels 21 to 40 and 38 passed, first is 39 and last is min(43, 40) = 40, so two levels
  // pass. With 40 passed, first exceeds last and the loop does nothing.
  const int last = std::min<int>(first + kLevelsPerPress - 1, category->mEndLevelID);
  for (int id = first; id <= last; ++id) PassLevel(static_cast<uint16_t>(id));
  GlobalData::Save();
  Engine::SceneManager::LoadScene("Menu");
}

void _Debug::OnPassAllBtn() {
  const int count = static_cast<int>(LevelCategoryPackMgr::mLevelDic.size());
  for (int id = 1; id < count; ++id) PassLevel(static_cast<uint16_t>(id));
  GlobalData::Save();
  Engine::SceneManager::LoadScene("Menu");
}

void _Debug::OnAddItem() { GlobalData::AddTipItem(10, GlobalData::EItemSource::Default); }

void _Debug::OnHideBtn() { GetObject()->Hide(); }
