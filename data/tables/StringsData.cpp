/*
 * Reads one strings row: its id, reference name, text count and then the texts.
 */
#include "data/tables/StringsData.h"

bool StringsData::ReadFromStream(Engine::BinaryReader& reader, std::string* dataError) {
  mID = reader.ReadUInt16();
  mRefName = reader.ReadString();
  const uint16_t count = reader.ReadUInt16();
  // LoadDataBinWorker tests the reader's failure before this answer, so false is kept for a bad
  // count.
  if (reader.Failed()) return true;
  if (count > kMaxStrings) {
    if (dataError) {
      *dataError = "strings row " + std::to_string(mID) + " has " + std::to_string(count) + " texts, more than " +
                   std::to_string(kMaxStrings);
    }
    return false;
  }
  for (uint16_t i = 0; i < count; ++i) mStrings[i] = reader.ReadString();
  return true;
}
