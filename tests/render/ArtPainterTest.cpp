/*
 * Paints the game's pictures into one sprite library and checks them by name, size and sampled
 * pixels. The painting runs once for the whole suite and the tests only read the result, so they
 * do not depend on each other's order. Blocks are measured in world units, one per board cell,
 * while colours are read straight from the textures.
 */
#include <gtest/gtest.h>

#include "engine/render/ArtPainter.h"
#include "engine/render/IconPainter.h"
#include "engine/render/SpriteLibrary.h"

using namespace Engine;

class ArtPainterTest : public ::testing::Test {
 protected:
  // The hook is static and has no fixture object, which is why the library is a static member too.
  static void SetUpTestSuite() { ArtPainter::PaintAll(sLibrary); }
  static SpriteLibrary sLibrary;
};
SpriteLibrary ArtPainterTest::sLibrary;

TEST_F(ArtPainterTest, BlocksCoverTheirCellsAtOneUnitPerCell) {
  struct Case {
    const char* name;
    float w, h;
  };
  for (const Case& c : {Case{"H_2", 2, 1}, Case{"H_3", 3, 1}, Case{"H_4", 4, 1}, Case{"V_2", 1, 2},
                        Case{"V_3", 1, 3}, Case{"V_4", 1, 4}, Case{"SQ_2", 2, 2}, Case{"Red_0", 2, 1},
                        Case{"Red_4", 2, 1}}) {
    auto sprite = sLibrary.Find(std::string("Sprites/Blocks/") + c.name);
    ASSERT_TRUE(sprite) << c.name;
    EXPECT_FLOAT_EQ(sprite->WorldWidth(), c.w) << c.name;
    EXPECT_FLOAT_EQ(sprite->WorldHeight(), c.h) << c.name;
    const Texture& t = *sprite->GetTexture();
    // Opaque in the middle, see-through in the corners (rounded), so
    // neighbouring blocks read as separate pieces.
    EXPECT_EQ(t.GetPixel(t.Width() / 2, t.Height() / 3).a, 255) << c.name;
    // Row 0 is the bottom one, so this is the top left corner.
    EXPECT_EQ(t.GetPixel(0, t.Height() - 1).a, 0) << c.name;
  }
}

TEST_F(ArtPainterTest, RedBlocksDifferInColourAndCarryTheExitArrow) {
  const Texture& red0 = *sLibrary.Find("Sprites/Blocks/Red_0")->GetTexture();
  const Texture& red2 = *sLibrary.Find("Sprites/Blocks/Red_2")->GetTexture();
  EXPECT_NE(red0.GetPixel(30, 30), red2.GetPixel(30, 30));
  // This point lies on the arrow, while (30, 50) at the same height lies on the body. Green tells
  // them apart: it is high in the near-white arrow and more than 80 below red on the body.
  const Color32 arrow = red0.GetPixel(100, 50);
  EXPECT_GT(arrow.g, 200);  // white-ish on a red body
  EXPECT_GT(red0.GetPixel(30, 50).r, red0.GetPixel(30, 50).g + 80);
}

TEST_F(ArtPainterTest, EveryOtherPictureIsRegisteredAndVisible) {
  std::vector<std::string> names{"Sprites/Board/Cell",     "Sprites/Board/Border_Horizontal",
                                 "Sprites/Board/Border_Vertical", "Sprites/Board/Frame",
                                 "Sprites/Board/Exit",     "Sprites/UI/Star",
                                 "Sprites/UI/StarEmpty",   "Sprites/UI/Crown",
                                 "Sprites/UI/Panel",       "Sprites/UI/Button",
                                 "Sprites/UI/SliderTrack", "Sprites/UI/SliderFill",
                                 "Sprites/UI/SliderKnob",  "Sprites/UI/Toggle_On",
                                 "Sprites/UI/Toggle_Off",  "Sprites/UI/White",
                                 "Sprites/UI/Background"};
  // Taking the names from the painter means that an icon added there is checked here as well.
  for (const auto& icon : IconPainter::Names()) names.push_back("Sprites/Icons/" + icon);
  for (const auto& name : names) {
    auto sprite = sLibrary.Find(name);
    ASSERT_TRUE(sprite) << name;
    EXPECT_EQ(sprite->Name(), name);
    const Texture& t = *sprite->GetTexture();
    size_t opaque = 0;
    // Each comparison adds 0 or 1. More than a twentieth of the pixels must count, for example
    // over 500 in a texture of 100 by 100, so a blank picture fails.
    for (const auto& p : t.Pixels()) opaque += p.a > 100;
    EXPECT_GT(opaque, t.Pixels().size() / 20) << name;
  }
  EXPECT_FALSE(sLibrary.Find("Sprites/UI/Panel")->GetBorder().IsZero());
  // An unknown name gives null, not a substitute picture.
  EXPECT_EQ(sLibrary.Find("Sprites/Nothing"), nullptr);
}
