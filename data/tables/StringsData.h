#pragma once

#include <array>
#include <string>

#include "data/tables/BaseDataObject.h"

// One localised text of the strings table, one slot per StringMgr::ELanguage
// (English, simplified Chinese, traditional Chinese).
class StringsData : public BaseDataObject {
 public:
  static constexpr uint16_t kMaxStrings = 3;

  bool ReadFromStream(Engine::BinaryReader& reader, std::string* dataError) override;

  std::string mRefName;
  // Slots the row does not fill stay empty.
  std::array<std::string, kMaxStrings> mStrings;
};
