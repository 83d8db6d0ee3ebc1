#pragma once

#include <string>

#include "board/GlobalDefine.h"
#include "data/tables/BaseDataObject.h"

// One level of the level table.
class LevelData : public BaseDataObject {
 public:
  bool ReadFromStream(Engine::BinaryReader& reader, std::string* dataError) override;

  // The low byte of the 16-bit field.
  GlobalDefine::EBoardType mBoardType = GlobalDefine::EBoardType::Board_5;
  int mUnlockMoveCnt = 0;
  int mRow = 0;
  int mCol = 0;
  std::string mUseBlockTyps;
};
