/*
 * Checks how a locale name selects one of three text slots and how lookups by id or reference name
 * return that slot's text. The lookup test writes encrypted rows through the fixture, loads them
 * into the shared StaticDataMgr and only then queries StringMgr. The chosen language is static
 * state that outlives a change of the system language, so Initialize must run again to pick up a
 * new one.
 */
#include <gtest/gtest.h>

#include "engine/headless/FixedPlatform.h"
#include "tests/data/TableFixture.h"

using Engine::BinaryWriter;
using Language = StringMgr::ELanguage;

TEST(StringMgr, ChoosesTheLanguageFromTheLocale) {
  // Case and the separator do not matter, and a bare "zh" counts as simplified. "zhx" guards
  // against matching the language by prefix alone.
  const struct {
    const char* locale;
    Language language;
  } cases[] = {
      {"zh_CN.UTF-8", Language::S_Chinese}, {"zh_SG", Language::S_Chinese},     {"zh", Language::S_Chinese},
      {"zh-Hans", Language::S_Chinese},     {"zh_Hans_HK", Language::S_Chinese}, {"ZH_cn", Language::S_Chinese},
      {"zh_TW.UTF-8", Language::T_Chinese}, {"zh_HK", Language::T_Chinese},     {"zh_MO", Language::T_Chinese},
      {"zh-Hant-TW", Language::T_Chinese},  {"zh_TW@euro", Language::T_Chinese}, {"fr_FR.UTF-8", Language::English},
      {"en_US", Language::English},         {"C", Language::English},          {"", Language::English},
      {"zhx", Language::English},
  };
  for (const auto& c : cases) EXPECT_EQ(StringMgr::LanguageOfLocale(c.locale), c.language) << c.locale;
}

TEST(StringMgr, LooksUpTheSlotOfTheLanguageByIdAndReferenceName) {
  TableFixture fixture;
  BinaryWriter strings;
  TableFixture::WriteStrings(strings, 10, "新难度解锁提示", {"Unlocked", "解锁", "解鎖"});
  TableFixture::WriteStrings(strings, 11, "重名", {"first", "第一", "第一"});
  TableFixture::WriteStrings(strings, 12, "重名", {"second", "第二", "第二"});
  // With one text given, the two Chinese slots stay empty, so id 13 yields "" under zh_TW: a
  // lookup does not fall back to English.
  TableFixture::WriteStrings(strings, 13, "只有英文", {"English only"});
  fixture.WriteTables({}, {}, {}, strings.Bytes());
  ASSERT_TRUE(StaticDataMgr::mInstance().LoadData());

  Engine::HostEnvironment::SetSystemLanguage("zh_TW.UTF-8");
  StringMgr::Initialize();
  EXPECT_TRUE(StringMgr::IsChinese());
  EXPECT_EQ(StringMgr::Get(10), "解鎖");
  EXPECT_EQ(StringMgr::Get("新难度解锁提示"), "解鎖");
  EXPECT_EQ(StringMgr::Get("重名"), "第一") << "the earlier row of a repeated name";
  EXPECT_EQ(StringMgr::Get(13), "") << "a slot the row did not fill";
  EXPECT_EQ(StringMgr::Get(99), "");
  EXPECT_EQ(StringMgr::Get("没有"), "");

  Engine::HostEnvironment::SetSystemLanguage("fr_FR.UTF-8");
  EXPECT_TRUE(StringMgr::IsChinese()) << "the language stays as chosen at the first lookup";
  StringMgr::Initialize();
  EXPECT_FALSE(StringMgr::IsChinese());
  EXPECT_EQ(StringMgr::Get(10), "Unlocked");
  EXPECT_EQ(StringMgr::Get("重名"), "first");
  EXPECT_EQ(StringMgr::Get(13), "English only");
}

TEST(StringMgr, TheFirstLookupAsksThePlatformForTheLanguage) {
  TableFixture fixture;
  auto platform = std::make_shared<Engine::FixedPlatform>();
  platform->language = "zh_HK";
  Engine::Platform::SetCurrent(platform);
  StringMgr::mInitialized = false;
  // The fixture emptied the tables, so no row can match; the call matters for choosing the
  // language on the way.
  EXPECT_EQ(StringMgr::Get(1), "");
  EXPECT_TRUE(StringMgr::mInitialized);
  EXPECT_EQ(StringMgr::mLanguage, Language::T_Chinese);
  // The checks above are EXPECTs, so this reset of the global platform runs even after one fails.
  Engine::Platform::SetCurrent(nullptr);
}
