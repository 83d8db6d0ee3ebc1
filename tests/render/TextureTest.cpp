/*
 * Checks pixel storage in a texture and the filters used to resize one. The expected values are
 * small enough to work out by hand.
 */
#include <gtest/gtest.h>

#include "engine/render/Texture.h"
#include "engine/render/TextureResizer.h"

using namespace Engine;

TEST(Texture, PixelsAreRowMajorFromTheBottomAndClippedAtTheEdges) {
  Texture t(3, 2);
  // The index is y * width + x, here 1 * 3 + 2 = 5.
  t.SetPixel(2, 1, {10, 20, 30, 40});
  // Without clipping, x = 3 in row 0 would land on index 3, the first pixel of the next row.
  t.SetPixel(3, 0, {1, 1, 1, 1});
  t.SetPixel(-1, 0, {1, 1, 1, 1});
  EXPECT_EQ(t.Pixels()[5], (Color32{10, 20, 30, 40}));
  EXPECT_EQ(t.GetPixel(2, 1), (Color32{10, 20, 30, 40}));
  EXPECT_EQ(t.GetPixel(5, 5), Color32{});
  const uint64_t before = t.Version();
  t.Apply();
  EXPECT_GT(t.Version(), before);
}

TEST(TextureResizer, ShrinkingAveragesAreasAndKeepsTransparentEdgesClean) {
  // Left half opaque red, right half fully transparent (with green garbage
  // that must not bleed in).
  Texture t(4, 4);
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) t.SetPixel(x, y, x < 2 ? Color32{255, 0, 0, 255} : Color32{0, 255, 0, 0});
  }
  Texture half = TextureResizer::Resized(t, 2, 2, FilterMode::Trilinear);
  EXPECT_EQ(half.GetPixel(0, 0), (Color32{255, 0, 0, 255}));
  EXPECT_EQ(half.GetPixel(1, 1).a, 0);
  Texture one = TextureResizer::Resized(t, 1, 1, FilterMode::Bilinear);
  // Half of the area is opaque, so alpha is 127.5, rounded to 128. Colour is weighted by alpha,
  // which keeps red at 255 and the green out.
  EXPECT_EQ(one.GetPixel(0, 0), (Color32{255, 0, 0, 128}));
}

TEST(TextureResizer, EnlargingInterpolatesOrPicksNearest) {
  Texture t(2, 1);
  t.SetPixel(0, 0, {0, 0, 0, 255});
  t.SetPixel(1, 0, {200, 200, 200, 255});
  Texture smooth = TextureResizer::Resized(t, 4, 1, FilterMode::Bilinear);
  EXPECT_EQ(smooth.GetPixel(0, 0).r, 0);
  // Pixel centres are matched: (1 + 0.5) * 2 / 4 - 0.5 = 0.25, a quarter of the way from 0 to 200.
  // Pixel 0 falls at -0.25 and is held at the edge.
  EXPECT_EQ(smooth.GetPixel(1, 0).r, 50);
  EXPECT_EQ(smooth.GetPixel(2, 0).r, 150);
  EXPECT_EQ(smooth.GetPixel(3, 0).r, 200);
  Texture blocky = TextureResizer::Resized(t, 4, 1, FilterMode::Point);
  EXPECT_EQ(blocky.GetPixel(1, 0).r, 0);
  EXPECT_EQ(blocky.GetPixel(2, 0).r, 200);

  // Resize changes the texture itself, while Resized returns a new one.
  TextureResizer::Resize(t, 6, 3, FilterMode::Bilinear);
  EXPECT_EQ(t.Width(), 6);
  EXPECT_EQ(t.Height(), 3);
  EXPECT_EQ(t.GetPixel(5, 2).r, 200);
}
