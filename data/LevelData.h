#pragma once

#include <string>

#include "data/BaseDataObject.h"

// One level of the level table.
class LevelData : public BaseDataObject {
 public:
  bool ReadFromStream(Engine::BinaryReader& reader, std::string* dataError) override;

  // The board size class (Board_5 0 .. Board_8 3): the low byte of the 16-bit field.
  uint8_t mBoardType = 0;
  int mUnlockMoveCnt = 0;
  int mRow = 0;
  int mCol = 0;
  std::string mUseBlockTyps;
};
