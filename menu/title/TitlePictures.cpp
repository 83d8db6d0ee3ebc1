/*
 * Turns a picture name into a lettered title sprite when the name is looked up. Install registers
 * one callback per row of kKinds; the callback hands its kind to Paint, which parses the id and
 * language, gets the words from TitleText and letters them in the kind's size and style. The
 * tables are read only at that point, so Install may run before they are loaded.
 */
#include "menu/title/TitlePictures.h"

#include <charconv>

#include "data/tables/PackData.h"
#include "data/tables/StaticDataMgr.h"
#include "data/tables/StringMgr.h"
#include "data/tables/StringsData.h"
#include "engine/render/LetteringPainter.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/sdl/TextMaskPainter.h"

using Engine::Color;
using Engine::LetteringPainter;

namespace {

struct KindInfo {
  TitlePictures::EKind kind;
  const char* folder;
  const char* prefix;
  int pixelSize;
};

// Three kinds share the prefix "CategoryName_", so a name alone does not tell them apart; the
// folder does.
constexpr KindInfo kKinds[] = {
    {TitlePictures::EKind::GroupType, "GroupTypeName", "GroupType_", 54},
    {TitlePictures::EKind::CategoryList, "CategoryName", "CategoryName_", 40},
    {TitlePictures::EKind::CategoryInGame, "CategoryNameInGame", "CategoryName_", 36},
    {TitlePictures::EKind::CategoryNotice, "CategoryNameForNotice", "CategoryName_", 52},
};

// A kind without a row falls back to the first one.
const KindInfo& InfoOf(TitlePictures::EKind kind) {
  for (const KindInfo& info : kKinds) {
    if (info.kind == kind) return info;
  }
  return kKinds[0];
}

LetteringPainter::Style StyleOf(TitlePictures::EKind kind) {
  // GroupType sets no colours below and so depends on the defaults of LetteringPainter::Style.
  LetteringPainter::Style style;
  switch (kind) {
    case TitlePictures::EKind::GroupType:
      // Gold on dark brown: the header over the painted group backdrop.
      style.outlineWidth = 6;
      style.shadowOffset = 6;
      break;
    case TitlePictures::EKind::CategoryList:
      style.top = Color::FromBytes(0xFF, 0xFF, 0xFF);
      style.bottom = Color::FromBytes(0xC8, 0xE4, 0xFF);
      style.outline = Color::FromBytes(0x1E, 0x2C, 0x5C);
      style.outlineWidth = 4;
      style.shadowOffset = 3;
      style.shadowSoftness = 2;
      break;
    case TitlePictures::EKind::CategoryInGame:
      style.top = Color::FromBytes(0xFF, 0xFF, 0xFF);
      style.bottom = Color::FromBytes(0xFF, 0xE0, 0xA0);
      style.outline = Color::FromBytes(0x2A, 0x1E, 0x48);
      style.outlineWidth = 4;
      style.shadowOffset = 3;
      style.shadowSoftness = 2;
      break;
    case TitlePictures::EKind::CategoryNotice:
      style.top = Color::FromBytes(0xFF, 0xFF, 0xE8);
      style.bottom = Color::FromBytes(0xFF, 0xC2, 0x3A);
      style.outline = Color::FromBytes(0x7A, 0x1E, 0x12);
      style.outlineWidth = 6;
      style.shadowOffset = 5;
      break;
  }
  return style;
}

// The strings-table id of the name: the first pack row of the id names it.
uint16_t NameIdOf(TitlePictures::EKind kind, uint16_t id) {
  for (const PackData& row : StaticDataMgr::mInstance().mPackDataMap) {
    if (kind == TitlePictures::EKind::GroupType ? row.mGroupTypeID == id : row.mCategoryID == id) {
      return kind == TitlePictures::EKind::GroupType ? row.mGroupTypeName : row.mCategoryName;
    }
  }
  // 0 stands for "no name"; TitleText skips the strings lookup on it.
  return 0;
}

}  // namespace

std::string TitlePictures::TitleText(EKind kind, uint16_t id, std::string_view language) {
  size_t slot = 0;
  if (language == "cn") {
    // Slot 0 is English, 1 simplified and 2 traditional Chinese. The player's language matters for
    // "cn" alone.
    slot = StringMgr::mLanguage == StringMgr::ELanguage::T_Chinese ? 2 : 1;
  } else if (language != "en") {
    return "";
  }
  const uint16_t nameId = NameIdOf(kind, id);
  const StringsData* row = nameId ? StaticDataMgr::mInstance().mStringsDataMap.Find(nameId) : nullptr;
  if (!row) return "";
  // A row without that language still names the thing in English.
  return row->mStrings[slot].empty() ? row->mStrings[0] : row->mStrings[slot];
}

std::shared_ptr<Engine::Sprite> TitlePictures::Paint(EKind kind, std::string_view name) {
  const KindInfo& info = InfoOf(kind);
  if (!name.starts_with(info.prefix)) return nullptr;
  // "CategoryName_3_en" leaves "3_en": the id stands before the underscore, the language after it.
  name.remove_prefix(std::string_view(info.prefix).size());
  const size_t underscore = name.find('_');
  if (underscore == std::string_view::npos) return nullptr;
  uint16_t id = 0;
  const auto [end, error] = std::from_chars(name.data(), name.data() + underscore, id);
  // The number must fill the whole stretch before the underscore: "3x_en" stops early, "_en" has
  // no digits and "70000_en" does not fit 16 bits, so all three give null.
  if (error != std::errc() || end != name.data() + underscore) return nullptr;
  const std::string text = TitleText(kind, id, name.substr(underscore + 1));
  if (text.empty()) return nullptr;
  auto mask = Engine::TextMaskPainter::Paint(text, info.pixelSize);
  if (!mask) return nullptr;
  return Engine::Sprite::Create(LetteringPainter::Paint(*mask, StyleOf(kind)));
}

void TitlePictures::Install(Engine::SpriteLibrary& library) {
  for (const KindInfo& info : kKinds) {
    const EKind kind = info.kind;
    // The callback runs later, so it keeps its own copy of the kind.
    library.AddPainter(info.folder, [kind](const std::string& name) { return Paint(kind, name); });
  }
}
