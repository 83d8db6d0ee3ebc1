/*
 * Draws small display lists into a 200 × 100 offscreen frame and reads pixels back to check
 * position, tint, inversion, slicing and the drawer's texture cache. A DrawList collects the
 * commands, Draw renders them, and Capture returns an image whose rows count from the top. Colours
 * are mostly compared through Near, which forgives small rounding differences.
 */
#include <gtest/gtest.h>

#include "engine/render/ArtPainter.h"
#include "engine/render/DrawList.h"
#include "engine/sdl/OffscreenFrame.h"
#include "engine/sdl/SdlDrawer.h"
#include "engine/sdl/SdlPlatform.h"

using namespace Engine;

namespace {

class OffscreenFrameTest : public ::testing::Test {
 protected:
  SdlPlatform platform;
  OffscreenFrame frame{200, 100};
};

// Alpha is left out of the comparison.
bool Near(Color32 a, Color32 b, int tolerance = 3) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

}  // namespace

TEST_F(OffscreenFrameTest, DrawsSolidsSpritesTintsAndTheBackgroundInScreenCoordinates) {
  ASSERT_TRUE(platform.Ok()) << platform.Error();
  ASSERT_TRUE(frame.Ok());
  // A texture whose bottom row is red and top row blue: the screen shows it
  // upright (blue above red).
  auto texture = std::make_shared<Texture>(1, 2);
  texture->SetPixel(0, 0, {255, 0, 0, 255});
  texture->SetPixel(0, 1, {0, 0, 255, 255});
  // Point filtering keeps red and blue from blending when two texels are stretched over 100 rows.
  texture->SetFilter(FilterMode::Point);
  auto sprite = Sprite::Create(texture);

  DrawList list;
  list.Clear(Color::FromBytes(10, 20, 30));
  list.AddSolid({0, 0, 50, 50}, Color::FromBytes(0, 200, 0));
  list.AddSprite(*sprite, {100, 0, 40, 100}, Color::White());
  list.AddSprite(*sprite, {150, 0, 40, 100}, Color{0.5f, 0.5f, 0.5f, 1});
  frame.Draw(list);
  const RgbImage image = frame.Capture();
  ASSERT_EQ(image.width, 200);
  ASSERT_EQ(image.height, 100);
  EXPECT_TRUE(Near(image.At(10, 10), {0, 200, 0, 255}));
  EXPECT_TRUE(Near(image.At(80, 80), {10, 20, 30, 255}));
  EXPECT_TRUE(Near(image.At(120, 10), {0, 0, 255, 255}));
  EXPECT_TRUE(Near(image.At(120, 90), {255, 0, 0, 255}));
  // The tint multiplies each channel: 255 × 0.5 = 127.5, so about 128.
  EXPECT_TRUE(Near(image.At(170, 90), {128, 0, 0, 255}));
}

TEST_F(OffscreenFrameTest, InvertingLinesShowTheNegativeOfWhatLiesBeneath) {
  DrawList list;
  list.Clear(Color::Black());
  list.AddSolid({0, 0, 100, 100}, Color::FromBytes(200, 100, 50));
  // The line crosses both halves: over (200, 100, 50) it gives 255 minus each channel, (55, 155,
  // 205), and over black it gives white.
  list.Add(DrawLine{0, 20, 199, 20, Color::White(), true});
  frame.Draw(list);
  const RgbImage image = frame.Capture();
  EXPECT_TRUE(Near(image.At(50, 20), {55, 155, 205, 255}));
  EXPECT_TRUE(Near(image.At(150, 20), {255, 255, 255, 255}));
  // The row below is untouched, so the line is one pixel thick.
  EXPECT_TRUE(Near(image.At(50, 21), {200, 100, 50, 255}));
}

TEST_F(OffscreenFrameTest, ReuploadsAndRescalesATextureOnlyWhenItChanges) {
  auto texture = std::make_shared<Texture>(4, 4, Color32{255, 0, 0, 255});
  auto sprite = Sprite::Create(texture);
  DrawList list;
  list.Clear(Color::Black());
  list.AddSprite(*sprite, {0, 0, 4, 4}, Color::White());     // at its own size
  list.AddSprite(*sprite, {10, 10, 40, 40}, Color::White());  // enlarged
  frame.Draw(list);
  // The second draw changes nothing, so both counters must stay where the first left them: one
  // upload shared by the two sprites, and one scaled copy for the enlarged sprite alone.
  frame.Draw(list);
  EXPECT_EQ(frame.Drawer()->UploadCount(), 1u);
  EXPECT_EQ(frame.Drawer()->ScaledCopyCount(), 1u);
  texture->Fill({0, 0, 255, 255});
  // Apply follows the new pixels, as the next draw has to notice the change and upload again.
  texture->Apply();
  frame.Draw(list);
  EXPECT_EQ(frame.Drawer()->UploadCount(), 2u);
  const RgbImage image = frame.Capture();
  // Both sizes are read, since an outdated scaled copy would still show red at (30, 30).
  EXPECT_TRUE(Near(image.At(2, 2), {0, 0, 255, 255}));
  EXPECT_TRUE(Near(image.At(30, 30), {0, 0, 255, 255}));
}

TEST_F(OffscreenFrameTest, SlicedPanelsKeepTheirCornersAndFillTheMiddle) {
  SpriteLibrary library;
  ArtPainter::PaintAll(library);
  auto panel = library.Find("Sprites/UI/Panel");
  DrawList list;
  list.Clear(Color::Black());
  // The last argument asks for slicing, which splits the sprite into 3 × 3 = 9 pieces in the list.
  list.AddSprite(*panel, {0, 0, 200, 100}, Color::White(), true);
  EXPECT_EQ(list.Count(), 9u);
  frame.Draw(list);
  const RgbImage image = frame.Capture();
  EXPECT_GT(image.At(100, 50).r, 200);  // the panel's light body
  EXPECT_LT(image.At(1, 1).r, 40);      // the rounded corner leaves black
}
