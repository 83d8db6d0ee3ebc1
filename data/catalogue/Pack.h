#pragma once

#include <string>
#include <vector>

#include "data/catalogue/Level.h"

class Category;
class PackData;

// A pack of the catalogue: one Level for every id of its pack row's range,
// ascending. The levels are made once, when the pack is added to its
// category, and never move afterwards (the catalogue's level map points at
// them).
class Pack {
 public:
  Pack(const PackData& data, Category& category, std::string name)
      : mData(&data), mCategory(&category), mName(std::move(name)) {}
  Pack(const Pack&) = delete;
  Pack& operator=(const Pack&) = delete;

  // Its position in its category's pack list, -1 when absent.
  int IndexInCategory() const;

  const PackData* mData;
  Category* mCategory;
  std::vector<Level> mLevelList;
  std::string mName;
};
