#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class PackData;
class StaticDataMgr;

// The group types and categories that the pack rows form, in the order the
// catalogue forms them (first appearance in the pack table), read straight
// from the rows. Unlike the catalogue it loads no player results and accepts
// any rows, so that the content checks can describe what is wrong with them.
// It points at the rows and lives no longer than the tables.
class CatalogueOutline {
 public:
  struct CategoryOutline {
    uint16_t mCategoryID = 0;
    uint16_t mGroupTypeID = 0;
    // The row whose name ids the catalogue takes: the first that names it.
    const PackData* mNamingRow = nullptr;
    // In pack-table order.
    std::vector<const PackData*> mPacks;
    // The pack with the smallest first level id; its threshold is the
    // category's.
    const PackData* mFirstPack = nullptr;
    // Level ids of its packs, counted pack by pack.
    int mLevelCount = 0;
  };
  struct GroupTypeOutline {
    uint16_t mGroupTypeID = 0;
    const PackData* mNamingRow = nullptr;
    // Indexes into mCategories, in the group type's order.
    std::vector<size_t> mCategories;
  };

  explicit CatalogueOutline(const StaticDataMgr& tables);

  // Null when no pack holds the level.
  const CategoryOutline* CategoryOfLevel(uint16_t levelID) const;

  std::vector<GroupTypeOutline> mGroupTypes;
  std::vector<CategoryOutline> mCategories;
};
