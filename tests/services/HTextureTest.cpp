/*
 * Checks the static pixel helpers of H together with TextureScaler, and reads saved pictures back
 * through PngFile. Pictures whose pixels encode their own position let a copied, scaled or
 * reloaded pixel be traced to its source, while plain pictures serve where just size or
 * replacement matters. The tests share no state, and the file test writes into a temporary folder.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/sdl/PngFile.h"
#include "services/helpers/H.h"
#include "services/helpers/TextureScaler.h"
#include "tests/support/TempFolder.h"

using Engine::Color32;
using Engine::Texture;

namespace {

// A picture whose every pixel tells where it is: red = x, green = y.
Texture Numbered(int width, int height) {
  Texture texture(width, height);
  for (int y = 0; y < height; ++y) {
    // The casts wrap above 255, so a position stays unique just in pictures of at most 256 pixels
    // a side.
    for (int x = 0; x < width; ++x) texture.SetPixel(x, y, {uint8_t(x), uint8_t(y), 7, 255});
  }
  return texture;
}

}  // namespace

TEST(HTextureTest, CopyTexture2DCopiesTheRectangleAndClipsItAtBothImages) {
  const Texture src = Numbered(10, 8);
  struct Case {
    const char* name;
    Engine::Rect uv;
    int destX, destY;
    int firstSrcX, firstSrcY;  // what lands at (destX, destY)
    int width, height;         // of the copied area
  };
  // The rectangle is given in fractions of the source. "part" starts at 0.5 * 10 = 5, 0.25 * 8 = 2
  // and spans 3 by 4 pixels. "beyond the source" starts at (6, 4), where 4 by 4 pixels are left.
  // "beyond the destination" has 12 - 8 = 4 columns and 12 - 9 = 3 rows to land in.
  const Case cases[] = {
      {"whole", {0, 0, 1, 1}, 0, 0, 0, 0, 10, 8},
      {"part", {0.5f, 0.25f, 0.3f, 0.5f}, 2, 3, 5, 2, 3, 4},
      {"beyond the source", {0.6f, 0.5f, 0.9f, 0.9f}, 0, 0, 6, 4, 4, 4},
      {"beyond the destination", {0, 0, 1, 1}, 8, 9, 0, 0, 4, 3},
  };
  for (const Case& c : cases) {
    Texture dest(12, 12, {1, 1, 1, 1});
    const uint64_t before = dest.Version();
    H::CopyTexture2D(src, c.uv, dest, c.destX, c.destY);
    EXPECT_NE(dest.Version(), before) << c.name << ": applied";
    for (int y = 0; y < 12; ++y) {
      for (int x = 0; x < 12; ++x) {
        const bool inside = x >= c.destX && x < c.destX + c.width && y >= c.destY && y < c.destY + c.height;
        const Color32 expected =
            inside ? Color32{uint8_t(c.firstSrcX + x - c.destX), uint8_t(c.firstSrcY + y - c.destY), 7, 255}
                   : Color32{1, 1, 1, 1};
        ASSERT_EQ(dest.GetPixel(x, y), expected) << c.name << " at (" << x << ", " << y << ")";
      }
    }
  }
}

TEST(HTextureTest, CopiedPixelsReplaceWhatLiesUnderThem) {
  Texture clear(2, 2, {0, 0, 0, 0});
  Texture dest(4, 4, {200, 100, 50, 255});
  // Covers columns and rows 1 to 2, so the corner (0, 0) must survive. Alpha blending would leave
  // the old colour under these transparent pixels.
  H::CopyTexture2D(clear, {0, 0, 1, 1}, dest, 1, 1);
  EXPECT_EQ(dest.GetPixel(1, 1), (Color32{0, 0, 0, 0}));
  EXPECT_EQ(dest.GetPixel(0, 0), (Color32{200, 100, 50, 255}));
  H::ClearPixels(dest, Engine::Color::Clear());
  for (const Color32& pixel : dest.Pixels()) ASSERT_EQ(pixel, (Color32{0, 0, 0, 0}));
}

TEST(HTextureTest, CloneTexture2DCopiesAndScalesDownToWholePixels) {
  const Texture src(200, 100, {30, 60, 90, 255});
  struct Case {
    float scale;
    int width, height;
  };
  // Sizes are cut down, not rounded: 200 * 0.228 = 45.6 gives 45, and 100 * 0.228 = 22.8 gives 22.
  for (const Case& c : {Case{1.0f, 200, 100}, Case{0.228f, 45, 22}, Case{0.1425f, 28, 14}, Case{2.0f, 400, 200}}) {
    auto copy = H::CloneTexture2D(src, c.scale);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->Width(), c.width) << c.scale;
    EXPECT_EQ(copy->Height(), c.height) << c.scale;
    EXPECT_EQ(copy->GetPixel(c.width / 2, c.height / 2), (Color32{30, 60, 90, 255})) << c.scale;
  }
  Texture scaled = TextureScaler::Scaled(Numbered(4, 4), 8, 2, Engine::FilterMode::Point);
  EXPECT_EQ(scaled.Width(), 8);
  // Row 3 fits sampling at pixel centres: (1 + 0.5) * 4 / 2 = 3, where the pixel's upper edge
  // would give row 2.
  EXPECT_EQ(scaled.GetPixel(7, 1), (Color32{3, 3, 7, 255}));
}

TEST(HTextureTest, CreateSpriteCoversTheWholeImageAroundItsCentre) {
  auto sprite = H::CreateSprite(std::make_shared<Texture>(122, 122));
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->Region(), (Engine::RectInt{0, 0, 122, 122}));
  EXPECT_FLOAT_EQ(sprite->PivotX(), 0.5f);
  EXPECT_FLOAT_EQ(sprite->PivotY(), 0.5f);
  EXPECT_FLOAT_EQ(sprite->PixelsPerUnit(), 100.0f);
  EXPECT_EQ(H::CreateSprite(nullptr), nullptr);
}

TEST(HTextureTest, SaveTextureToPNGReplacesAnOldFileAndReadsBackTheSamePixels) {
  TempFolder dir;
  const std::string path = dir.File("12.png");
  // The temporary stream closes at the end of this statement, so the old content is on disk before
  // the save replaces it.
  std::ofstream(path) << "not a picture";
  const Texture picture = Numbered(9, 5);
  ASSERT_TRUE(H::SaveTextureToPNG(picture, path));
  auto back = Engine::PngFile::Load(path);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->Pixels(), picture.Pixels());
  EXPECT_FALSE(H::SaveTextureToPNG(picture, dir.File("no/such/folder/1.png")));
}
