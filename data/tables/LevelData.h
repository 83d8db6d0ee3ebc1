#pragma once

#include <string>

#include "board/GlobalDefine.h"
#include "data/tables/BaseDataObject.h"

// One level of the level table.
class LevelData : public BaseDataObject {
 public:
  // The word in mUseBlockTyps that marks an expert row: its board is built
  // by unsolving (the hardest start of a layout) rather than by the random
  // builder. It names no block kind, so every reader of the allowed kinds
  // passes over it, and the table's layout stays as the game reads it.
  static constexpr const char* kExpertWord = "expert";

  bool ReadFromStream(Engine::BinaryReader& reader, std::string* dataError) override;
  // Whether mUseBlockTyps holds kExpertWord (in any case).
  bool IsExpert() const;

  // The low byte of the 16-bit field.
  GlobalDefine::EBoardType mBoardType = GlobalDefine::EBoardType::Board_5;
  int mUnlockMoveCnt = 0;
  int mRow = 0;
  int mCol = 0;
  std::string mUseBlockTyps;
};
