/*
 * Builds the group types and categories in one pass over the pack table and finds a level's
 * category by scanning the id ranges of the packs gathered here.
 */
#include "authoring/checks/CatalogueOutline.h"

#include <algorithm>

#include "data/tables/StaticDataMgr.h"

CatalogueOutline::CatalogueOutline(const StaticDataMgr& tables) {
  for (const PackData& pack : tables.mPackDataMap) {
    auto category = std::find_if(mCategories.begin(), mCategories.end(),
                                 [&](const CategoryOutline& c) { return c.mCategoryID == pack.mCategoryID; });
    if (category == mCategories.end()) {
      auto group = std::find_if(mGroupTypes.begin(), mGroupTypes.end(),
                                [&](const GroupTypeOutline& g) { return g.mGroupTypeID == pack.mGroupTypeID; });
      if (group == mGroupTypes.end()) {
        mGroupTypes.push_back({pack.mGroupTypeID, &pack, {}});
        group = mGroupTypes.end() - 1;
      }
      // Taken before the push below, this is the index the new category is about to get; an index
      // stays good when mCategories grows and moves its elements.
      group->mCategories.push_back(mCategories.size());
      mCategories.push_back({pack.mCategoryID, pack.mGroupTypeID, &pack, {}, nullptr, 0});
      category = mCategories.end() - 1;
    }
    category->mPacks.push_back(&pack);
    // On equal first level ids the earlier row stays.
    if (!category->mFirstPack || pack.mLevelStartID < category->mFirstPack->mLevelStartID) category->mFirstPack = &pack;
    // A pack of levels 13 to 24 adds 12; a row that ends before it starts adds nothing.
    if (pack.mLevelEndID >= pack.mLevelStartID) category->mLevelCount += pack.mLevelEndID - pack.mLevelStartID + 1;
  }
}

const CatalogueOutline::CategoryOutline* CatalogueOutline::CategoryOfLevel(uint16_t levelID) const {
  for (const CategoryOutline& category : mCategories) {
    for (const PackData* pack : category.mPacks) {
      if (levelID >= pack->mLevelStartID && levelID <= pack->mLevelEndID) return &category;
    }
  }
  return nullptr;
}
