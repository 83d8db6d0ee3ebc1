#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Localised texts of the strings table in the player's language, which is
// fixed at the first lookup and kept for the process.
class StringMgr {
 public:
  enum class ELanguage : uint8_t { English = 0, S_Chinese = 1, T_Chinese = 2 };

  static bool mInitialized;
  static ELanguage mLanguage;

  // The text of a string id, or the empty text when no row has the id.
  static std::string Get(uint16_t strID);
  // The text of the first row (in file order) with this reference name, or
  // the empty text.
  static std::string Get(std::string_view refName);
  static bool IsChinese();
  // Chooses the language from the system's locale. Runs by itself at the
  // first lookup; calling it again chooses anew.
  static void Initialize();

  // The language of a locale as the system writes it ("zh_TW.UTF-8",
  // "zh-Hant", "fr_FR"): simplified Chinese for zh_CN, zh_SG, zh_Hans and
  // plain zh; traditional for zh_TW, zh_HK, zh_MO and zh_Hant; English for
  // anything else.
  static ELanguage LanguageOfLocale(std::string_view locale);
};
