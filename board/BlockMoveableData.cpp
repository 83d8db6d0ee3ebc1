/*
 * Reads out the slide counts of one block, by direction or as a single log line;
 * BoardData::GetAllBlockMoveData fills them in.
 */
#include "board/BlockMoveableData.h"

#include "engine/log/Log.h"

namespace DataOfBoard {

uint8_t BlockMoveableData::Steps(GlobalDefine::EMoveDir dir) const {
  switch (dir) {
    case GlobalDefine::EMoveDir::Left: return mLeftSteps;
    case GlobalDefine::EMoveDir::Right: return mRightSteps;
    case GlobalDefine::EMoveDir::Up: return mUpSteps;
    case GlobalDefine::EMoveDir::Down: return mDownSteps;
    default: return 0;
  }
}

std::string BlockMoveableData::ToLogText() const {
  // std::to_string widens the uint8_t counts to int, so they appear as digits and not as raw
  // characters.
  return "MoveableData:BlockID=" + std::to_string(mBlockID) + " | L" + std::to_string(mLeftSteps) + " | R" +
         std::to_string(mRightSteps) + " | U" + std::to_string(mUpSteps) + " | D" + std::to_string(mDownSteps);
}

void BlockMoveableData::Log() const { Engine::Log::Info(ToLogText()); }

}  // namespace DataOfBoard
