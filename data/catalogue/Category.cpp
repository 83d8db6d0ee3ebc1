#include "data/catalogue/Category.h"

#include <algorithm>

#include "data/catalogue/GroupType.h"
#include "data/tables/PackData.h"
#include "data/tables/StaticDataMgr.h"
#include "data/tables/StringMgr.h"
#include "engine/log/Log.h"

Pack* Category::AddPack(const PackData& packData) {
  auto pack = std::make_unique<Pack>(packData, *this, StringMgr::Get(packData.mPackName));
  const StaticDataMap<LevelData>& rows = StaticDataMgr::mInstance().mLevelDataMap;
  if (packData.mLevelEndID >= packData.mLevelStartID) {
    pack->mLevelList.reserve(packData.mLevelEndID - packData.mLevelStartID + 1u);
  }
  // An int counter, so a range ending at the largest id still ends.
  for (int id = packData.mLevelStartID; id <= packData.mLevelEndID; ++id) {
    const LevelData* row = rows.Find(static_cast<uint16_t>(id));
    if (!row) {
      Engine::Log::Error("Category.AddPack: no level row for id " + std::to_string(id) + " of pack " +
                         std::to_string(packData.mID));
      return nullptr;
    }
    pack->mLevelList.emplace_back(*row, *pack).Load();
  }
  Pack* added = mPackList.emplace_back(std::move(pack)).get();
  // A pack without levels covers no ids: it must not stretch the span (a
  // negative level count) or set the category's threshold.
  if (added->mLevelList.empty()) return added;
  if (!mFirstPack || packData.mLevelStartID < mStartLevelID) {
    mStartLevelID = packData.mLevelStartID;
    mFirstPack = added;
  }
  if (mEndLevelID == 0 || packData.mLevelEndID > mEndLevelID) mEndLevelID = packData.mLevelEndID;
  return added;
}

int Category::IndexInGroupType() const {
  if (!mParentGroupType) return 0;
  const auto& list = mParentGroupType->mCategoryList;
  auto it = std::find(list.begin(), list.end(), this);
  return it == list.end() ? 0 : static_cast<int>(it - list.begin());
}
