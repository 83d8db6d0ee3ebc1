/*
 * Checks the title lettering twice: as text looked up in the strings table and as pictures painted
 * from that text when a sprite library is asked for them by path. SetUp loads the real table into
 * the shared StaticDataMgr and TearDown empties it again, because that manager, the resource root
 * and the reader's language are global state.
 */
#include <gtest/gtest.h>

#include "data/tables/StaticDataMgr.h"
#include "data/tables/StringMgr.h"
#include "engine/io/HostEnvironment.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteLibrary.h"
#include "menu/title/TitlePictures.h"

using Kind = TitlePictures::EKind;

namespace {

// The shipped strings table, as the game reads it.
class TitlePicturesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The root has to be set before LoadData, which reads the tables from it.
    Engine::HostEnvironment::SetResourceRoot(SHUNT_SOURCE_DIR "/Assets/Resources");
    StaticDataMgr::mInstance().Clear();
    ASSERT_TRUE(StaticDataMgr::mInstance().LoadData());
    mLanguage = StringMgr::mLanguage;
  }
  void TearDown() override {
    StringMgr::mLanguage = mLanguage;
    StaticDataMgr::mInstance().Clear();
    Engine::HostEnvironment::SetResourceRoot("");
  }
  StringMgr::ELanguage mLanguage{};
};

}  // namespace

TEST_F(TitlePicturesTest, NamesComeFromTheStringsTableInEveryLanguageItCarries) {
  // The language code picks English or Chinese, and the reader's language only decides the script
  // within "cn": traditional for T_Chinese, otherwise simplified, even for an English reader. An
  // id without a title, such as group type 9, and an unknown code such as "fr" both give an empty
  // text.
  const struct {
    Kind kind;
    uint16_t id;
    const char* language;
    StringMgr::ELanguage reader;
    const char* expected;
  } cases[] = {
      {Kind::GroupType, 1, "en", StringMgr::ELanguage::English, "Shunting Yard"},
      {Kind::GroupType, 1, "cn", StringMgr::ELanguage::S_Chinese, "调车场"},
      {Kind::GroupType, 1, "cn", StringMgr::ELanguage::T_Chinese, "調車場"},
      {Kind::GroupType, 1, "cn", StringMgr::ELanguage::English, "调车场"},
      {Kind::CategoryList, 2, "en", StringMgr::ELanguage::S_Chinese, "Sidings"},
      {Kind::CategoryInGame, 4, "cn", StringMgr::ELanguage::T_Chinese, "轉車台"},
      {Kind::CategoryNotice, 16, "en", StringMgr::ELanguage::English, "Terminus"},
      {Kind::GroupType, 9, "en", StringMgr::ELanguage::English, ""},
      {Kind::CategoryList, 1, "fr", StringMgr::ELanguage::English, ""},
  };
  for (const auto& c : cases) {
    StringMgr::mLanguage = c.reader;
    EXPECT_EQ(TitlePictures::TitleText(c.kind, c.id, c.language), c.expected) << c.id << "_" << c.language;
  }
}

TEST_F(TitlePicturesTest, PicturesArePaintedOnFirstLookupAndKept) {
  Engine::SpriteLibrary library;
  TitlePictures::Install(library);
  auto title = library.Find("GroupTypeName/GroupType_1_en");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(library.Find("GroupTypeName/GroupType_1_en"), title) << "painted once";
  EXPECT_EQ(title->Name(), "GroupTypeName/GroupType_1_en");
  // Three ways to miss: an id without a title, a wrong name in a known folder, and an id that is
  // not a number. Each gives null and no blank picture.
  EXPECT_EQ(library.Find("GroupTypeName/GroupType_99_en"), nullptr);
  EXPECT_EQ(library.Find("GroupTypeName/Other_1_en"), nullptr);
  EXPECT_EQ(library.Find("CategoryName/CategoryName_x_en"), nullptr);

  const Engine::Texture& t = *title->GetTexture();
  EXPECT_GT(t.Width(), 3 * t.Height()) << "one line of lettering";
  EXPECT_EQ(t.GetPixel(0, 0).a, 0) << "transparent around the letters";
  EXPECT_EQ(t.GetPixel(t.Width() - 1, t.Height() - 1).a, 0);
  int opaque = 0, dark = 0, bright = 0;
  for (const Engine::Color32& p : t.Pixels()) {
    // Skips the clear background and the half-transparent edges of the letters, whose blended
    // colours would blur the counts.
    if (p.a < 250) continue;
    ++opaque;
    if (p.r < 0x60 && p.g < 0x40) ++dark;          // the outline
    if (p.r > 0xF0 && p.g > 0x90 && p.b < 0xD0) ++bright;  // the golden fill
  }
  // The shares are loose lower limits, an eighth of the area and a tenth of the opaque pixels, so
  // they test that outline and fill are both there without fixing the exact shapes.
  EXPECT_GT(opaque, t.Width() * t.Height() / 8);
  EXPECT_GT(dark, opaque / 10);
  EXPECT_GT(bright, opaque / 10);

  // The Chinese picture is a different, narrower line.
  auto chinese = library.Find("GroupTypeName/GroupType_1_cn");
  ASSERT_NE(chinese, nullptr);
  // Three characters stand against the thirteen of "Shunting Yard", in either Chinese script.
  EXPECT_LT(chinese->GetTexture()->Width(), t.Width());
  EXPECT_NE(library.Find("CategoryNameInGame/CategoryName_16_cn"), nullptr);
  EXPECT_NE(library.Find("CategoryNameForNotice/CategoryName_1_en"), nullptr);
}
