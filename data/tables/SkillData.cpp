/*
 * Reads one row as an id, five more 16-bit fields and a 32-bit count, in the order the file stores
 * them.
 */
#include "data/tables/SkillData.h"

bool SkillData::ReadFromStream(Engine::BinaryReader& reader, std::string*) {
  mID = reader.ReadUInt16();
  mCategoryID = reader.ReadUInt16();
  mCategoryName = reader.ReadUInt16();
  mPackName = reader.ReadUInt16();
  mLevelStartID = reader.ReadUInt16();
  mLevelEndID = reader.ReadUInt16();
  mUnlockStartCount = reader.ReadInt32();
  return true;
}
