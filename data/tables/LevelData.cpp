#include "data/tables/LevelData.h"

bool LevelData::ReadFromStream(Engine::BinaryReader& reader, std::string*) {
  mID = reader.ReadUInt16();
  mBoardType = static_cast<GlobalDefine::EBoardType>(reader.ReadUInt16() & 0xFF);
  mUnlockMoveCnt = reader.ReadInt32();
  mRow = reader.ReadInt32();
  mCol = reader.ReadInt32();
  mUseBlockTyps = reader.ReadString();
  return true;
}
