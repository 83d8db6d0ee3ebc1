/*
 * Checks that ScreenCapture saves a picture under the asked name, reports a failure in the log,
 * and works out its default folder from the environment. Take returns the destination path at
 * once, while the file and the log line are looked for two frames later, so frames have to run
 * between asking and checking. The fixture cases write into a temporary folder; the folder case
 * needs no scene, only a home folder of its own.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/log/LogCapture.h"
#include "engine/sdl/OffscreenRenderer.h"
#include "services/scene/controls/ScreenCapture.h"
#include "tests/scene/SceneKitFixture.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempFolder.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace {

class ScreenCaptureTest : public SceneKitFixture {
 protected:
  void SetUp() override {
    Build([&] {
      AddSprite(Object::Create("Something"), "Sprites/UI/Star");
      capture = Object::Create("ScreenCapture")->AddComponent<ScreenCapture>();
    });
    // The trailing slash matters: the file name is appended to this text as it stands.
    capture->mFilePath = folder.Path().string() + "/Pictures/Shunt/";
    game.RunFrames(1);
  }
  TempFolder folder;
  OffscreenRenderer renderer{game.Backend()};
  ScreenCapture* capture = nullptr;
};

}  // namespace

TEST_F(ScreenCaptureTest, SavesAPngInItsFolderAndNeverReplacesOne) {
  LogCapture log;
  const std::string first = ScreenCapture::Take("SC_20240502020309");
  EXPECT_EQ(first, capture->mFilePath + "SC_20240502020309.png");
  game.RunFrames(2);
  ASSERT_TRUE(fs::exists(first)) << "the folder is made when missing";
  EXPECT_TRUE(log.Contains("Screenshot Saved:" + first));
  const auto size = fs::file_size(first);
  EXPECT_GT(size, 1000u);

  // The extension is already given this time and is not doubled; the counter goes in front of it.
  const std::string second = ScreenCapture::Take("SC_20240502020309.png");
  EXPECT_EQ(second, capture->mFilePath + "SC_20240502020309 (2).png") << "the taken name is kept";
  game.RunFrames(2);
  EXPECT_TRUE(fs::exists(second));
  EXPECT_EQ(fs::file_size(first), size);
}

TEST_F(ScreenCaptureTest, AFailureIsLoggedAndNothingElseHappens) {
  LogCapture log;
  // A plain file in the middle of the path makes creating the folder fail. The unnamed stream
  // closes at the end of the statement, so the file exists before Take is called.
  std::ofstream(folder.Path() / "blocker") << "a file where the folder should be";
  capture->mFilePath = (folder.Path() / "blocker" / "Shunt").string() + "/";
  ScreenCapture::Take("SC_1");
  game.RunFrames(2);
  EXPECT_TRUE(log.Contains("Saving screenshot failed:"));
  EXPECT_FALSE(log.Contains("Screenshot Saved:"));
}

TEST_F(ScreenCaptureTest, WithoutACaptureComponentThereIsNoPath) {
  capture->GetObject()->Hide();
  EXPECT_EQ(ScreenCapture::Take("SC_1"), "");
}

TEST(ScreenCaptureFolderTest, TheDesktopPicturesFolderHoldsAShuntFolder) {
  TempFolder home;
  ScopedEnv homeVar("HOME", home.Path().string());
  ScopedEnv config("XDG_CONFIG_HOME", (home.Path() / "config").string());
  // A desktop session may set this variable itself, which would change the first expectation.
  ScopedEnv variable("XDG_PICTURES_DIR", std::nullopt);
  EXPECT_EQ(ScreenCapture::DefaultFolder(), home.Path().string() + "/Pictures/Shunt/") << "no user-dirs file";
  {
    ScopedEnv set("XDG_PICTURES_DIR", "/srv/pictures");
    EXPECT_EQ(ScreenCapture::DefaultFolder(), "/srv/pictures/Shunt/");
  }
  fs::create_directories(home.Path() / "config");
  // The entry is quoted and starts with $HOME, which has to come back as the home path set above.
  std::ofstream(home.Path() / "config" / "user-dirs.dirs") << "# written by xdg-user-dirs-update\n"
                                                           << "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
  EXPECT_EQ(ScreenCapture::DefaultFolder(), home.Path().string() + "/Bilder/Shunt/");
  ScopedEnv set("XDG_PICTURES_DIR", "/srv/pictures");
  EXPECT_EQ(ScreenCapture::DefaultFolder(), home.Path().string() + "/Bilder/Shunt/") << "the file comes first";
}
