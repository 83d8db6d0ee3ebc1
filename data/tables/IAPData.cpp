/*
 * Reads one product row; the order and width of the reads are the file layout, so a change here
 * needs tables written to match.
 */
#include "data/tables/IAPData.h"

bool IAPData::ReadFromStream(Engine::BinaryReader& reader, std::string*) {
  mID = reader.ReadUInt16();
  mRefName = reader.ReadString();
  mChanel = static_cast<EChannel>(reader.ReadUInt16());
  mPrice = reader.ReadSingle();
  mIAPID = reader.ReadString();
  mIAPFunction = static_cast<EIAPFunction>(reader.ReadUInt16());
  mParamID = reader.ReadUInt16();
  mParamCount = reader.ReadInt32();
  mRemoveAd = reader.ReadBoolean();
  return true;
}
