/*
 * Picks the player's language from the system locale and looks up texts of the strings table in
 * it. Each lookup first makes sure the language is chosen, then reads the slot of the matching row
 * that the language's number indexes. The rows come from StaticDataMgr, so its tables must be
 * loaded before a lookup can find a text.
 */
#include "data/tables/StringMgr.h"

#include <algorithm>
#include <cctype>

#include "data/tables/StaticDataMgr.h"
#include "engine/platform/Platform.h"

bool StringMgr::mInitialized = false;
StringMgr::ELanguage StringMgr::mLanguage = StringMgr::ELanguage::English;

namespace {

void EnsureInitialized() {
  if (!StringMgr::mInitialized) StringMgr::Initialize();
}

std::string SlotOf(const StringsData& row) { return row.mStrings[static_cast<size_t>(StringMgr::mLanguage)]; }

std::string Lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

}  // namespace

std::string StringMgr::Get(uint16_t strID) {
  EnsureInitialized();
  const StringsData* row = StaticDataMgr::mInstance().mStringsDataMap.Find(strID);
  return row ? SlotOf(*row) : std::string();
}

// Names have no index, so this walks the rows and costs more the further down the row stands.
std::string StringMgr::Get(std::string_view refName) {
  EnsureInitialized();
  for (const StringsData& row : StaticDataMgr::mInstance().mStringsDataMap) {
    if (row.mRefName == refName) return SlotOf(row);
  }
  return {};
}

bool StringMgr::IsChinese() {
  EnsureInitialized();
  return mLanguage != ELanguage::English;
}

void StringMgr::Initialize() {
  mLanguage = LanguageOfLocale(Engine::Platform::Current()->SystemLanguage());
  mInitialized = true;
}

StringMgr::ELanguage StringMgr::LanguageOfLocale(std::string_view locale) {
  // Drop the encoding and modifier ("zh_TW.UTF-8@x"), then read the language,
  // script and region parts, whichever separator the system used.
  std::string tag = Lower(locale.substr(0, locale.find_first_of(".@")));
  std::replace(tag.begin(), tag.end(), '-', '_');
  // The prefix test includes the underscore, so a longer code such as "zha" reads as English.
  if (tag != "zh" && !tag.starts_with("zh_")) return ELanguage::English;
  bool traditional = false;
  size_t start = 3;
  while (start < tag.size()) {
    size_t end = tag.find('_', start);
    std::string_view part = std::string_view(tag).substr(start, end == std::string::npos ? end : end - start);
    // A script names the writing directly; only a region is a guess from where the player lives.
    if (part == "hans") return ELanguage::S_Chinese;
    if (part == "hant") return ELanguage::T_Chinese;
    // A region only sets the flag, so a later script still decides: "zh-TW-Hans" ends as
    // simplified.
    if (part == "tw" || part == "hk" || part == "mo") traditional = true;
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return traditional ? ELanguage::T_Chinese : ELanguage::S_Chinese;
}
