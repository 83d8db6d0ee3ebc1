#include <gtest/gtest.h>

#include <SDL.h>

#include <fstream>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/graphics/Camera.h"
#include "engine/sdl/SdlPlatform.h"
#include "engine/sdl/SdlWindowBackend.h"
#include "engine/sdl/WindowPlacement.h"
#include "tests/support/TempFolder.h"

using namespace Engine;

TEST(WindowPlacement, ThePortraitPlayAreaIsLetterboxedInsideWindowsOfOtherShapes) {
  const struct {
    int w, h;
    RectInt expected;
  } cases[] = {
      {576, 1024, {0, 0, 576, 1024}},    // a phone's shape fits as it is
      {640, 960, {0, 0, 640, 960}},      // the widest portrait shape
      {1920, 1080, {600, 0, 720, 1080}}, // landscape: bars left and right
      {400, 1200, {0, 166, 400, 867}},   // taller than any phone: bars above and below
      {0, 0, {0, 0, 0, 0}},
  };
  for (const auto& c : cases) EXPECT_EQ(WindowPlacement::PlayArea(c.w, c.h), c.expected) << c.w << "x" << c.h;
}

TEST(WindowPlacement, ReadsBackWhatItWroteAndRefusesWhatItCannotUse) {
  TempFolder dir;
  const std::string file = dir.File("deeper/window.txt");
  ASSERT_TRUE((WindowPlacement{40, 60, 500, 900, true}).Save(file));
  auto placed = WindowPlacement::Load(file, 270, 480);
  ASSERT_TRUE(placed);
  EXPECT_EQ(placed->x, 40);
  EXPECT_EQ(placed->y, 60);
  EXPECT_EQ(placed->width, 500);
  EXPECT_EQ(placed->height, 900);
  EXPECT_TRUE(placed->fullscreen);
  for (const char* bad : {"", "10 20 abc", "0 0 100 100 0", "1 2 3"}) {
    std::ofstream(file, std::ios::trunc) << bad;
    EXPECT_FALSE(WindowPlacement::Load(file, 270, 480)) << bad;
  }
  EXPECT_FALSE(WindowPlacement::Load(dir.File("missing.txt"), 270, 480));
}

TEST(WindowPlacement, AWindowOpensOnTheUsableAreaWithItsTitleBarShowing) {
  const RectInt usable{0, 0, 1280, 900};
  const WindowPlacement::Borders frame{20, 1, 5, 1};
  const struct {
    WindowPlacement saved;
    RectInt expected;
  } cases[] = {
      {{100, 100, 400, 700}, {101, 120, 400, 700}},      // fits: the frame where it was
      {{100, -62, 400, 700}, {101, 20, 400, 700}},       // title bar above the screen: moved down
      {{1100, 500, 400, 700}, {879, 195, 400, 700}},     // over the right and bottom edges: moved in
      {{0, 0, 20000, 20000}, {1, 20, 1278, 875}},        // larger than the display: made to fit
      {{10, 10, 100, 100}, {11, 30, 270, 480}},          // never below the minimum size
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.saved.FitInside(usable, frame, 270, 480), c.expected) << c.saved.x << "," << c.saved.y;
  }
  // A display with a panel: the usable area starts below it.
  EXPECT_EQ((WindowPlacement{0, 0, 400, 700}).FitInside({0, 32, 1280, 868}, frame, 270, 480),
            (RectInt{1, 52, 400, 700}));
}

TEST(WindowPlacement, TheFirstWindowIsTheLargestPortraitOneThatFits) {
  const WindowPlacement::Borders frame{20, 1, 5, 1};
  // The first start on a 900-pixel-high screen: 875 of it for the inside.
  EXPECT_EQ(WindowPlacement::LargestInside({0, 0, 1280, 900}, frame, 576, 1024), (RectInt{394, 20, 492, 875}));
  EXPECT_EQ(WindowPlacement::LargestInside({0, 0, 1024, 768}, {}, 576, 1024), (RectInt{296, 0, 432, 768}));
  // A narrow, tall display: the width decides.
  EXPECT_EQ(WindowPlacement::LargestInside({0, 0, 400, 2000}, {}, 576, 1024), (RectInt{0, 644, 400, 711}));
}

TEST(WindowPlacement, AWindowRememberedAndOpenedAgainComesBackToThePixel) {
  // The frame's corner is kept, so a window manager that puts a new window's
  // frame where it is asked sets the inside where it was: start, quit, start
  // again, three times, and nothing creeps.
  const RectInt usable{0, 0, 1280, 900};
  const WindowPlacement::Borders frame{20, 1, 5, 1};
  RectInt inside{101, 120, 400, 700};
  for (int start = 0; start < 3; ++start) {
    const WindowPlacement saved = WindowPlacement::Around(inside, frame, false);
    EXPECT_EQ(saved.x, 100);
    EXPECT_EQ(saved.y, 100);
    inside = saved.FitInside(usable, frame, 270, 480);
    EXPECT_EQ(inside, (RectInt{101, 120, 400, 700})) << "start " << start;
  }
}

TEST(SdlWindowBackend, AHugeRememberedSizeIsClampedToTheDisplay) {
  TempFolder dir;
  const std::string file = dir.File("window.txt");
  std::ofstream(file) << "0 0 20000 20000 0\n";
  SdlPlatform platform;
  {
    SdlWindowBackend backend("Shunt test", 576, 1024, file);
    ASSERT_TRUE(backend.Ok()) << "the window opens";
    SDL_Rect usable;
    ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0);
    int w = 0, h = 0;
    SDL_GetWindowSize(backend.Window(), &w, &h);
    EXPECT_EQ(w, usable.w);
    EXPECT_EQ(h, usable.h);
  }
  auto saved = WindowPlacement::Load(file, 1, 1);
  ASSERT_TRUE(saved);
  EXPECT_LE(saved->width, 16384) << "the file no longer holds a size no window can have";
}

TEST(SdlWindowBackend, OpensAsLeftLetterboxesAndKeepsTheWindowKeysToItself) {
  TempFolder dir;
  const std::string file = dir.File("window.txt");
  SdlPlatform platform;
  {
    SdlWindowBackend backend("Shunt test", 576, 1024, file);
    ASSERT_TRUE(backend.Ok());
  }
  auto first = WindowPlacement::Load(file, 1, 1);
  ASSERT_TRUE(first) << "the window is remembered when it closes";
  EXPECT_EQ(first->width, 432) << "the first window is the largest portrait one on the 1024 x 768 dummy display";
  EXPECT_EQ(first->height, 768);

  ASSERT_TRUE((WindowPlacement{first->x, first->y, 900, 600, false}).Save(file));
  SdlWindowBackend backend("Shunt test", 576, 1024, file);
  ASSERT_TRUE(backend.Ok());
  EXPECT_EQ(backend.GetScreenSize(), (Vector2{400, 600})) << "a landscape window shows the portrait area";
  World world(backend);
  world.Scenes().Register("Empty", [] { Object::Create("Main Camera")->AddComponent<Camera>(); });
  world.Scenes().LoadNow("Empty");

  SDL_Event click{};
  click.type = SDL_MOUSEBUTTONDOWN;
  click.button.button = SDL_BUTTON_LEFT;
  click.button.x = 300;  // 50 pixels into the play area, which begins at 250
  click.button.y = 100;
  SDL_PushEvent(&click);
  SDL_Event f11{};
  f11.type = SDL_KEYDOWN;
  f11.key.keysym.sym = SDLK_F11;
  SDL_PushEvent(&f11);
  world.Step();
  EXPECT_EQ(world.GetInput().GetPointerPosition(), (Vector2{50, 500}));
  EXPECT_FALSE(world.GetInput().IsKeyDown("F11")) << "the window's key does not reach the game";

  EXPECT_TRUE(backend.IsFullscreen()) << "F11 switched to full screen";

  const RgbImage frame = backend.CaptureFrame();
  ASSERT_GT(frame.width, frame.height) << "the dummy display is landscape";
  EXPECT_EQ(frame.At(5, frame.height / 2), (Color32{0, 0, 0, 255})) << "black bars beside the play area";
  EXPECT_NE(frame.At(frame.width / 2, frame.height / 2), (Color32{0, 0, 0, 255})) << "the scene inside it";

  SDL_Event altEnter{};
  altEnter.type = SDL_KEYDOWN;
  altEnter.key.keysym.sym = SDLK_RETURN;
  altEnter.key.keysym.mod = KMOD_LALT;
  SDL_PushEvent(&altEnter);
  world.Step();
  EXPECT_FALSE(backend.IsFullscreen()) << "Alt+Enter switches back";
  EXPECT_FALSE(world.GetInput().IsKeyDown("Return"));
}
