#pragma once

#include "data/tables/BaseDataObject.h"

// One pack of the pack table; the catalogue is built from these rows.
class PackData : public BaseDataObject {
 public:
  bool ReadFromStream(Engine::BinaryReader& reader, std::string* dataError) override;

  uint16_t mGroupTypeID = 0;
  uint16_t mGroupTypeName = 0;
  uint16_t mCategoryID = 0;
  uint16_t mCategoryName = 0;
  uint16_t mPackName = 0;
  uint16_t mLevelStartID = 0;
  uint16_t mLevelEndID = 0;
  int mUnlockStartCount = 0;
};
