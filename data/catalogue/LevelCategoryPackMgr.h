#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "data/catalogue/Category.h"
#include "data/catalogue/GroupType.h"
#include "data/tables/IdOrderedMap.h"
#include "data/catalogue/Level.h"
#include "data/catalogue/Pack.h"

class CatalogueOutlet;

// The catalogue of every playable level: group types hold categories,
// categories hold packs, packs hold levels. Built once from the pack rows of
// the static data (which must be loaded first and stay loaded: the nodes
// point at its rows), it answers the menus' and the game's questions and
// raises stars, opening the categories whose threshold a rise crosses.
// Process-wide, main thread only.
class LevelCategoryPackMgr {
 public:
  // Builds the tree from the pack table, each level loading its saved
  // result, then reads "ExtraStars". A pack range with an id that has no
  // level row, or a level id in two packs, fails the build: logged, false,
  // and the catalogue is left empty.
  static bool Load();
  // Drops the whole tree (before the static data it points at is dropped).
  static void Clear();
  // Writes every level's result, then "ExtraStars"; flushes the preference
  // store to disk when flushToFile.
  static void Save(bool flushToFile);

  static Category* GetCategory(uint16_t categoryID);
  // The category's packs in order; an empty list (and an error in the log)
  // for an absent id.
  static std::vector<Pack*> GetPackListOfCategory(uint16_t categoryID);
  static Pack* GetPackContainsLevel(uint16_t levelID);
  static Category* GetCategoryContainsLevel(uint16_t levelID);
  static int GetPackIndexInCategory(const Pack* pack);
  // Null for an absent category or an index outside its pack list.
  static Pack* GetPack(uint16_t categoryID, int index);
  static Level* GetLevel(uint16_t levelID);

  // Stars of every level plus the stars granted outside level play.
  static int TotalStars();
  // Levels with a best mark.
  static int TotalBest();
  static int ExtraStars() { return sExtraStars; }

  // Records a win: stars never go down nor above 3, the best mark is never
  // removed, the fewest moves are kept. A rise of the star total fires
  // "StarCountChanged" and opens the categories whose threshold it crosses.
  static void SetLevelStars(uint16_t levelID, int starCount, int curPlayMove, bool isBest, bool saveToFile);
  static int GetLevelStars(uint16_t levelID);
  static bool GetLevelBest(uint16_t levelID);
  // Grants stars: saves at once, fires "StarCountChanged", opens the
  // categories whose threshold is crossed, shows a tip and fires
  // "PlayAddStarEffect" (1.0f).
  static void AddExtraStars(int count);

  // Whether the level may be played now (its category's current passed level + 1 at most).
  static bool IsLevelAvailable(uint16_t levelID);
  // Never opened, and not the category of level 1.
  static bool IsCategoryLocked(uint16_t categoryID);
  // Opens a category that the progress store knows and has never opened:
  // its first level becomes playable, a tip is shown and "CategoryUnlocked"
  // fires with the category id (uint16_t).
  static void UnlockCategory(uint16_t categoryID);
  static int GetCategoryLevelCount(uint16_t categoryID);
  // Ids of the category's span whose stars are above 0.
  static int GetCategoryPassedLevelCount(uint16_t categoryID);

  // See CatalogueOutlet. Null unplugs.
  static void SetOutlet(CatalogueOutlet* outlet) { sOutlet = outlet; }
  static CatalogueOutlet* Outlet() { return sOutlet; }

  static IdOrderedMap<Level*> mLevelDic;
  static IdOrderedMap<std::unique_ptr<Category>> mCategoryDic;
  static IdOrderedMap<std::unique_ptr<GroupType>> mGroupTypeDic;
  static int sExtraStars;

 private:
  static int PassedLevelOf(uint16_t categoryID);
  static void CheckThresholds(int before, int after);
  static void FireEvent(const char* eventName);

  static inline CatalogueOutlet* sOutlet = nullptr;
};
