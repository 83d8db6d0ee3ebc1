/*
 * Runs the Sandbox scene without a window and checks it from the outside: by the pixels of a
 * captured frame, by the controller's sounds and click count, and by the exit status of whole
 * GameRunner runs. The fixture loads the scene in SetUp, so a test that uses it begins before any
 * of its own frames and moves time on with RunFrames. The last test does without the fixture: it
 * starts its own runs and reads back the picture that the first one wrote.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "harness/GameAssets.h"
#include "app/shunt/shuntgame/GameRunner.h"
#include "app/shunt/shuntgame/SandboxController.h"
#include "app/shunt/shuntgame/SceneCatalog.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/headless/HeadlessGame.h"
#include "engine/sdl/OffscreenRenderer.h"
#include "engine/sdl/PngFile.h"
#include "engine/sdl/SdlPlatform.h"
#include "tests/support/TempFolder.h"

using namespace Engine;

namespace {

class SandboxTest : public ::testing::Test {
 protected:
  SdlPlatform platform;
  HeadlessGame game;  // 576 × 1024
  // Takes the game's backend, so it has to stay declared after game: members are constructed in
  // the order of their declaration.
  OffscreenRenderer renderer{game.Backend()};
  void SetUp() override {
    GameAssets::Prepare();
    // The scenes are registered first because LoadScene asks for one by its name.
    SceneCatalog::RegisterAll(game.GetWorld().Scenes());
    game.LoadScene("Sandbox");
  }
};

// How far red stands above the stronger of the other two channels. White and grey give 0, while
// (200, 60, 40) gives 140, so a bright neutral pixel does not pass as red.
int Reddish(Color32 c) { return c.r - std::max(c.g, c.b); }

}  // namespace

TEST_F(SandboxTest, TheScreenshotShowsTheBoardTextsAndWidgets) {
  game.RunFrames(120);
  const RgbImage image = renderer.CaptureFrame();
  ASSERT_EQ(image.width, 576);
  ASSERT_EQ(image.height, 1024);
  // The red block (row 1 of the board, left of the exit arrow), the purple
  // square, the orange button and the white title text.
  EXPECT_GT(Reddish(image.At(175, 328)), 120);
  const Color32 square = image.At(215, 430);
  EXPECT_GT(square.b, square.g + 40);
  const Color32 button = image.At(200, 690);
  EXPECT_GT(button.r, button.g + 50);
  EXPECT_LT(button.b, 120);
  // Counts bright pixels in a band instead of comparing glyphs, so the exact letter shapes do not
  // matter. The title's band is 380 by 50, or 19000 pixels, of which more than 400 must be bright.
  int titleInk = 0, chineseInk = 0;
  for (int y = 25; y < 75; ++y) {
    for (int x = 100; x < 480; ++x) titleInk += image.At(x, y).g > 220;
  }
  for (int y = 85; y < 120; ++y) {
    for (int x = 100; x < 480; ++x) chineseInk += image.At(x, y).r > 200;
  }
  EXPECT_GT(titleInk, 400);
  EXPECT_GT(chineseInk, 300);
  // Background at the corner.
  EXPECT_EQ(image.At(2, 250), Color32::From(Color::FromBytes(0x31, 0x2A, 0x3C)));
}

TEST_F(SandboxTest, TheButtonPlaysItsSoundAndTheTweenMovesTheStar) {
  auto* controller = Object::FindObjectOfType<SandboxController>();
  ASSERT_TRUE(controller);
  game.RunFrames(2);
  const float startX = Object::Find("Glider")->GetPosition().x;
  EXPECT_TRUE(controller->m_Music->IsPlaying());
  EXPECT_FALSE(controller->m_ClickSound->IsPlaying());
  // The pointer's y is flipped against the picture's rows: row 672 from the top becomes 1024 - 672
  // = 352. Press and release each get a frame of their own, so the button sees both.
  game.Backend().PointerDown({288, 1024 - 672});
  game.RunFrames(1);
  game.Backend().PointerUp({288, 1024 - 672});
  game.RunFrames(1);
  EXPECT_EQ(controller->GetClickCount(), 1);
  EXPECT_TRUE(controller->m_ClickSound->IsPlaying());
  game.RunFrames(30);
  EXPECT_FALSE(controller->m_ClickSound->IsPlaying());  // a short click
  EXPECT_GT(Object::Find("Glider")->GetPosition().x, startX + 0.1f);
}

TEST(GameRunner, HeadlessRunWritesTheScreenshotAndBadArgumentsExitWithTwo) {
  TempFolder folder;
  const std::string path = folder.File("out.png");
  std::ostringstream out, err;
  EXPECT_EQ(GameRunner::Run({"--headless", "--scene", "Sandbox", "--frames", "5", "--screenshot", path}, out, err), 0)
      << err.str();
  auto png = PngFile::Load(path);
  ASSERT_TRUE(png);
  EXPECT_EQ(png->Width(), 576);
  EXPECT_EQ(png->Height(), 1024);
  EXPECT_EQ(GameRunner::Run({"--headless", "--scene", "Nowhere"}, out, err), 2);
  EXPECT_NE(err.str().find("no scene named Nowhere"), std::string::npos);
  EXPECT_EQ(GameRunner::Run({"--frames", "zero"}, out, err), 2);
}
