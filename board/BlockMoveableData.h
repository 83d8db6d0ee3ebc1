#pragma once

#include <cstdint>
#include <string>

#include "board/GlobalDefine.h"

namespace DataOfBoard {

// How many cells one block can slide each way from where it stands; 0 for
// the directions its type cannot move in.
struct BlockMoveableData {
  uint8_t mBlockID = 0;
  uint8_t mLeftSteps = 0;
  uint8_t mRightSteps = 0;
  uint8_t mUpSteps = 0;
  uint8_t mDownSteps = 0;

  bool IsMoveable() const { return mLeftSteps + mRightSteps + mUpSteps + mDownSteps != 0; }
  // The count for one direction; 0 for None.
  uint8_t Steps(GlobalDefine::EMoveDir dir) const;
  // "MoveableData:BlockID=3 | L0 | R2 | U0 | D0"
  std::string ToLogText() const;
  void Log() const;

  bool operator==(const BlockMoveableData&) const = default;
};

}  // namespace DataOfBoard
