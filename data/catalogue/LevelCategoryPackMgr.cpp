/*
 * Turns the pack rows into a tree of owned nodes plus an index from level id to level, and answers
 * lookups through that index and the parent pointers. Load must succeed before results are
 * recorded or saved. Star changes take one path: change the fields, save, fire the event, then
 * compare the totals before and after with the category thresholds. The lock state is not kept
 * here but asked of the outlet, so without one nothing can be unlocked.
 */
#include "data/catalogue/LevelCategoryPackMgr.h"

#include <string>

#include "data/catalogue/CatalogueOutlet.h"
#include "data/preferences/CryptoPrefs.h"
#include "data/preferences/PrefsKeys.h"
#include "data/tables/LevelData.h"
#include "data/tables/PackData.h"
#include "data/tables/StaticDataMgr.h"
#include "data/tables/StringMgr.h"
#include "data/tables/TipText.h"
#include "engine/log/Log.h"

// Borrowed pointers into the level lists of the packs, which mCategoryDic owns through its
// categories; group types only borrow categories too.
IdOrderedMap<Level*> LevelCategoryPackMgr::mLevelDic;
IdOrderedMap<std::unique_ptr<Category>> LevelCategoryPackMgr::mCategoryDic;
IdOrderedMap<std::unique_ptr<GroupType>> LevelCategoryPackMgr::mGroupTypeDic;
int LevelCategoryPackMgr::sExtraStars = 0;

namespace {

void LogNoLevel(uint16_t levelID) { Engine::Log::Error("No level with id: " + std::to_string(levelID)); }

}  // namespace

// Walks the pack rows once. The first row that names a category creates it and fixes its name and
// group type; later rows with that category id only add their pack.
bool LevelCategoryPackMgr::Load() {
  // The group types go too: a group type kept from an earlier build would
  // hold categories that no longer exist.
  Clear();
  for (const PackData& row : StaticDataMgr::mInstance().mPackDataMap) {
    std::unique_ptr<Category>* slot = mCategoryDic.Find(row.mCategoryID);
    Category* category = slot ? slot->get() : nullptr;
    if (!category) {
      std::unique_ptr<GroupType>* group = mGroupTypeDic.Find(row.mGroupTypeID);
      if (!group) {
        mGroupTypeDic.Add(row.mGroupTypeID,
                          std::make_unique<GroupType>(row.mGroupTypeID, StringMgr::Get(row.mGroupTypeName)));
        // Looked up again because the new group type was moved into the map.
        group = mGroupTypeDic.Find(row.mGroupTypeID);
      }
      auto made = std::make_unique<Category>(row.mCategoryID, StringMgr::Get(row.mCategoryName), group->get());
      // Taken before the move below, which leaves made null.
      category = made.get();
      mCategoryDic.Add(row.mCategoryID, std::move(made));
      (*group)->AddCategory(category);
    }
    Pack* pack = category->AddPack(row);
    if (!pack) {
      // The tree may be half built by now, with earlier packs already indexed, so all of it is
      // dropped.
      Clear();
      return false;
    }
    for (Level& level : pack->mLevelList) {
      // Add refuses an id that is already present: ranges 1 to 10 and 10 to 20 fail at the second
      // 10. The address stays valid because packs live behind unique_ptr and their level lists are
      // complete by now.
      if (!mLevelDic.Add(level.LevelID(), &level)) {
        Engine::Log::Error("LevelCategoryPackMgr.Load: level id " + std::to_string(level.LevelID()) +
                           " is in two packs (the second is pack " + std::to_string(row.mID) + ")");
        Clear();
        return false;
      }
    }
  }
  // Read last, so a failed build keeps the 0 that Clear set.
  sExtraStars = CryptoPrefs::GetInt(PrefsKeys::kExtraStars, 0);
  return true;
}

// Empties the index before the categories that own its levels. The outlet stays plugged in for the
// next Load.
void LevelCategoryPackMgr::Clear() {
  mLevelDic.clear();
  mCategoryDic.clear();
  mGroupTypeDic.clear();
  sExtraStars = 0;
}

void LevelCategoryPackMgr::Save(bool flushToFile) {
  for (const auto& [id, level] : mLevelDic) level->Save();
  // Written even when 0, unlike the level results, so sExtraStars must hold the loaded value
  // before any save.
  CryptoPrefs::SetInt(PrefsKeys::kExtraStars, sExtraStars);
  if (flushToFile) CryptoPrefs::Save();
}

Category* LevelCategoryPackMgr::GetCategory(uint16_t categoryID) {
  std::unique_ptr<Category>* slot = mCategoryDic.Find(categoryID);
  return slot ? slot->get() : nullptr;
}

std::vector<Pack*> LevelCategoryPackMgr::GetPackListOfCategory(uint16_t categoryID) {
  std::vector<Pack*> packs;
  Category* category = GetCategory(categoryID);
  if (!category) {
    Engine::Log::Error("LevelCategoryPackMgr.GetPackListOfCategory: No category with id:" + std::to_string(categoryID));
    return packs;
  }
  for (const auto& pack : category->mPackList) packs.push_back(pack.get());
  return packs;
}

// Knows only levels that belong to a pack; a row of the level table outside all pack ranges gives
// null.
Level* LevelCategoryPackMgr::GetLevel(uint16_t levelID) {
  Level** level = mLevelDic.Find(levelID);
  return level ? *level : nullptr;
}

Pack* LevelCategoryPackMgr::GetPackContainsLevel(uint16_t levelID) {
  Level* level = GetLevel(levelID);
  return level ? level->mPack : nullptr;
}

Category* LevelCategoryPackMgr::GetCategoryContainsLevel(uint16_t levelID) {
  Pack* pack = GetPackContainsLevel(levelID);
  return pack ? pack->mCategory : nullptr;
}

int LevelCategoryPackMgr::GetPackIndexInCategory(const Pack* pack) { return pack ? pack->IndexInCategory() : -1; }

Pack* LevelCategoryPackMgr::GetPack(uint16_t categoryID, int index) {
  Category* category = GetCategory(categoryID);
  if (!category || index < 0 || static_cast<size_t>(index) >= category->mPackList.size()) return nullptr;
  return category->mPackList[static_cast<size_t>(index)].get();
}

// Summed anew on each call, so changed level fields count at once.
int LevelCategoryPackMgr::TotalStars() {
  int total = sExtraStars;
  for (const auto& [id, level] : mLevelDic) total += level->mStartCount;
  return total;
}

int LevelCategoryPackMgr::TotalBest() {
  int total = 0;
  for (const auto& [id, level] : mLevelDic) total += level->mIsBest ? 1 : 0;
  return total;
}

void LevelCategoryPackMgr::SetLevelStars(uint16_t levelID, int starCount, int curPlayMove, bool isBest,
                                         bool saveToFile) {
  Level* level = GetLevel(levelID);
  if (!level) {
    LogNoLevel(levelID);
    return;
  }
  // Must be taken before the fields change, or no rise could be seen below.
  const int before = TotalStars();
  // With 2 stars stored, a win with 1 keeps 2 and a win with 5 gives 3.
  level->mStartCount = std::max(level->mStartCount, std::min(3, starCount));
  level->mIsBest = level->mIsBest || isBest;
  // The 0 of a level never won would beat every real count, so it is tested first; after that 12
  // replaces 15, but 15 does not replace 12.
  if (level->mBestPlayMoves == 0 || curPlayMove < level->mBestPlayMoves) level->mBestPlayMoves = curPlayMove;
  if (saveToFile) Save(true);
  const int after = TotalStars();
  // A replay without new stars ends here, after its best mark and move count have been recorded.
  if (after <= before) return;
  FireEvent("StarCountChanged");
  CheckThresholds(before, after);
}

int LevelCategoryPackMgr::GetLevelStars(uint16_t levelID) {
  Level* level = GetLevel(levelID);
  if (!level) LogNoLevel(levelID);
  return level ? level->mStartCount : 0;
}

bool LevelCategoryPackMgr::GetLevelBest(uint16_t levelID) {
  Level* level = GetLevel(levelID);
  if (!level) LogNoLevel(levelID);
  return level && level->mIsBest;
}

// Fires the event for any count, without the test for a rise that SetLevelStars makes. Thresholds
// come before the star tip, so the tip of an unlocked category is added first.
void LevelCategoryPackMgr::AddExtraStars(int count) {
  const int before = TotalStars();
  sExtraStars += count;
  Save(true);
  FireEvent("StarCountChanged");
  CheckThresholds(before, TotalStars());
  if (sOutlet) {
    sOutlet->AddTextIconTip(StringMgr::Get("获得星星标题"), TipText::Random("获得星星提示", count), "star");
    sOutlet->FireEvent("PlayAddStarEffect", 1.0f);
  }
}

bool LevelCategoryPackMgr::IsLevelAvailable(uint16_t levelID) {
  if (!StaticDataMgr::mInstance().mLevelDataMap.Contains(levelID)) return false;
  Category* category = GetCategoryContainsLevel(levelID);
  if (!category) return false;
  // This is a level id, not a count within the category: with 20 passed, level 21 is available and
  // 22 is not.
  const int passed = PassedLevelOf(category->mCategoryID);
  if (levelID >= 2 && passed == 0) return false;
  return levelID <= passed + 1;
}

// Without an outlet the passed level reads as 0, so every known category except that of level 1
// counts as locked.
bool LevelCategoryPackMgr::IsCategoryLocked(uint16_t categoryID) {
  return PassedLevelOf(categoryID) == 0 && GetCategoryContainsLevel(1) != GetCategory(categoryID);
}

void LevelCategoryPackMgr::UnlockCategory(uint16_t categoryID) {
  Category* category = GetCategory(categoryID);
  if (!category || !category->mFirstPack || !sOutlet) return;
  const uint16_t first = category->mFirstPack->mData->mLevelStartID;
  // Here first - 1 would be 0, which still means never opened.
  if (first == 1) return;
  std::optional<int> entry = sOutlet->PassedLevelEntry(categoryID);
  // An absent entry is left absent, and a nonzero one is progress that must not be overwritten.
  if (!entry || *entry != 0) return;
  // A first level of 21 stores 20, which makes 21 pass the test in IsLevelAvailable. Set before
  // the tip and the event, so listeners already find the category open.
  sOutlet->SetPassedLevelEntry(categoryID, first - 1);
  sOutlet->AddTextIconTip(StringMgr::Get("新难度解锁提示标题"), StringMgr::Get("新难度解锁提示"), "unlock");
  sOutlet->FireEvent("CategoryUnlocked", categoryID);
}

int LevelCategoryPackMgr::GetCategoryLevelCount(uint16_t categoryID) {
  Category* category = GetCategory(categoryID);
  return category ? category->LevelCount() : 0;
}

int LevelCategoryPackMgr::GetCategoryPassedLevelCount(uint16_t categoryID) {
  Category* category = GetCategory(categoryID);
  if (!category) return 0;
  int passed = 0;
  for (int id = category->mStartLevelID; id <= category->mEndLevelID; ++id) {
    Level* level = GetLevel(static_cast<uint16_t>(id));
    // An id inside the span may belong to no pack; GetLevel then gives null and nothing is
    // counted.
    if (level && level->mStartCount > 0) ++passed;
  }
  return passed;
}

// Merges an absent entry with 0. UnlockCategory needs that difference and therefore asks the
// outlet directly.
int LevelCategoryPackMgr::PassedLevelOf(uint16_t categoryID) {
  return sOutlet ? sOutlet->PassedLevelEntry(categoryID).value_or(0) : 0;
}

// A threshold counts only when a rise crosses it, so each is crossed at
// most once and a total that was already past it at start-up opens nothing.
void LevelCategoryPackMgr::CheckThresholds(int before, int after) {
  // UnlockCategory calls the outlet during this walk, so the outlet must not reload or clear the
  // catalogue from there.
  for (const auto& [id, category] : mCategoryDic) {
    if (!category->mFirstPack) continue;
    const int threshold = category->mFirstPack->mData->mUnlockStartCount;
    // With a threshold of 30, a rise from 28 to 31 unlocks and one from 30 to 33 does not. One
    // rise can unlock several categories.
    if (before < threshold && after >= threshold) UnlockCategory(id);
  }
}

void LevelCategoryPackMgr::FireEvent(const char* eventName) {
  if (sOutlet) sOutlet->FireEvent(eventName, std::any());
}
