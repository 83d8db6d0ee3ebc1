#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/catalogue/Pack.h"

class GroupType;
class PackData;

// A category of the catalogue (a difficulty the menus show as one entry):
// its packs in pack-table order and the span of level ids they cover.
class Category {
 public:
  Category(uint16_t categoryID, std::string name, GroupType* parent)
      : mCategoryID(categoryID), mName(std::move(name)), mParentGroupType(parent) {}
  Category(const Category&) = delete;
  Category& operator=(const Category&) = delete;

  // Makes the pack of the row with its levels (each loading its saved
  // result) and widens the category's span to it. Null, with the reason in
  // the log, when a level id of the range has no level row.
  Pack* AddPack(const PackData& packData);
  // Its position in its group type's list; 0 without a parent or when not found.
  int IndexInGroupType() const;
  int LevelCount() const { return mEndLevelID - mStartLevelID + 1; }

  uint16_t mCategoryID;
  std::string mName;
  std::vector<std::unique_ptr<Pack>> mPackList;
  // The smallest first and largest last level id of its packs; 0 while it has none.
  uint16_t mStartLevelID = 0;
  uint16_t mEndLevelID = 0;
  // The pack whose first level id is smallest: its unlock count is the
  // category's star threshold.
  Pack* mFirstPack = nullptr;
  GroupType* mParentGroupType;
};
