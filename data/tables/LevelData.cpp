/*
 * Reads one level row in file order and looks for the expert word in its block text.
 */
#include "data/tables/LevelData.h"

#include <algorithm>
#include <cctype>

bool LevelData::ReadFromStream(Engine::BinaryReader& reader, std::string*) {
  mID = reader.ReadUInt16();
  // Masks off the high byte: 0x0102 gives 2.
  mBoardType = static_cast<GlobalDefine::EBoardType>(reader.ReadUInt16() & 0xFF);
  mUnlockMoveCnt = reader.ReadInt32();
  mRow = reader.ReadInt32();
  mCol = reader.ReadInt32();
  mUseBlockTyps = reader.ReadString();
  return true;
}

bool LevelData::IsExpert() const {
  std::string text = mUseBlockTyps;
  // Taking unsigned char keeps tolower defined for bytes above 127.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text.find(kExpertWord) != std::string::npos;
}
