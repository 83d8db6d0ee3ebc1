/*
 * Saves small textures as PNG files in a temporary folder and loads them back, comparing single
 * pixels instead of file bytes. The tests keep an SdlPlatform and a TempFolder alive while they
 * save and load. They also pin down what a failure returns and logs, and when a save touches a
 * file that already exists.
 */
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "engine/log/LogCapture.h"
#include "engine/sdl/PngFile.h"
#include "engine/sdl/SdlPlatform.h"
#include "tests/support/TempFolder.h"

using namespace Engine;

TEST(PngFile, RoundTripsPixelsAndAlphaKeepingTheBottomRowAtTheBottom) {
  SdlPlatform platform;
  TempFolder folder;
  Texture texture(3, 2);
  texture.SetPixel(0, 0, {255, 0, 0, 255});  // bottom-left
  texture.SetPixel(2, 1, {0, 0, 255, 128});  // top-right, half transparent
  const std::string path = folder.File("t.png");
  ASSERT_TRUE(PngFile::Save(texture, path));
  auto loaded = PngFile::Load(path);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->Width(), 3);
  EXPECT_EQ(loaded->Height(), 2);
  EXPECT_EQ(loaded->GetPixel(0, 0), (Color32{255, 0, 0, 255}));
  EXPECT_EQ(loaded->GetPixel(2, 1), (Color32{0, 0, 255, 128}));
  // This pixel was never set, so it must come back as the default colour, alpha included.
  EXPECT_EQ(loaded->GetPixel(1, 1), Color32{});

  // Saving again replaces the file; RGB frames are stored top row first.
  const unsigned char rgb[2 * 1 * 3] = {10, 20, 30, 40, 50, 60};
  // RGB data has three bytes a pixel and no alpha: pixel 1 is bytes 3 to 5, so it loads as 40, 50,
  // 60 with alpha 255.
  ASSERT_TRUE(PngFile::SaveRgb(rgb, 2, 1, path));
  loaded = PngFile::Load(path);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->GetPixel(1, 0), (Color32{40, 50, 60, 255}));
}

TEST(PngFile, FailuresAreLoggedAndAnsweredWithNothing) {
  SdlPlatform platform;
  TempFolder folder;
  LogCapture log;
  folder.Write("broken.png", "not a picture");
  EXPECT_FALSE(PngFile::Load(folder.File("broken.png")));
  EXPECT_FALSE(PngFile::Load(folder.File("missing.png")));
  EXPECT_EQ(log.Count("PNG load failed: "), 2u);
  std::string error;
  EXPECT_FALSE(PngFile::Save(Texture(2, 2), folder.File("no/such/folder/x.png"), &error));
  EXPECT_FALSE(error.empty());
}

// Redrawing hundreds of unchanged previews must not rewrite (and flush) them.
TEST(PngFile, TheSamePictureLeavesTheFileAloneAndAnotherReplacesIt) {
  Engine::SdlPlatform platform;
  TempFolder dir;
  const std::string path = dir.File("1.png");
  Engine::Texture picture(4, 3, {10, 20, 30, 255});
  ASSERT_TRUE(Engine::PngFile::Save(picture, path));
  // The inode number identifies the file behind the path: writing in place keeps it, moving a new
  // file over the path changes it. A failed stat gives 0.
  auto inode = [&] {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
  };
  const auto first = inode();
  ASSERT_TRUE(Engine::PngFile::Save(picture, path));
  EXPECT_EQ(inode(), first);
  picture.SetPixel(1, 1, {200, 0, 0, 255});
  ASSERT_TRUE(Engine::PngFile::Save(picture, path));
  EXPECT_NE(inode(), first) << "replaced whole, through a new file";
  auto back = Engine::PngFile::Load(path);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->GetPixel(1, 1), (Engine::Color32{200, 0, 0, 255}));
}
