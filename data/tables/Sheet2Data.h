#pragma once

#include "data/tables/BaseDataObject.h"

// A pack row of the authoring tool's second sheet layout; the game loads no
// table of this kind.
class Sheet2Data : public BaseDataObject {
 public:
  bool ReadFromStream(Engine::BinaryReader& reader, std::string* dataError) override;

  uint16_t mMainTypeID = 0;
  uint16_t mMainTypeName = 0;
  uint16_t mCategoryID = 0;
  uint16_t mCategoryName = 0;
  uint16_t mPackName = 0;
  uint16_t mLevelStartID = 0;
  uint16_t mLevelEndID = 0;
  int mUnlockStartCount = 0;
};
