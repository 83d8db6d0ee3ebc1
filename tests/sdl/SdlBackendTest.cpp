/*
 * Runs the SDL drawing, window and sound back ends against real SDL calls and checks what comes
 * out at chosen pixels, events and voices. Both drawing tests build the same scene, whose
 * background, after-scene line and canvas image have colours that are easy to tell apart. Captured
 * images count rows from the top, while pointer positions count from the bottom.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/audio/SoundSynth.h"
#include "engine/core/Input.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/ImmediateLines.h"
#include "engine/headless/HeadlessGame.h"
#include "engine/input/AppEvents.h"
#include "engine/sdl/OffscreenRenderer.h"
#include "engine/sdl/SdlMixerOutput.h"
#include "engine/sdl/SdlPlatform.h"
#include "engine/sdl/SdlWindowBackend.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"

using namespace Engine;

namespace {

// Draws a selection outline after the scene, as the editor's blocks do.
class Outline : public Component {
 protected:
  void OnAfterRender() override {
    ImmediateLines::DrawLine({0, 0.5f}, {1, 0.5f}, Color::White(), true);
  }
};

void BuildColourScene() {
  Object* eye = Object::Create("Main Camera");
  eye->SetLocalPosition({0, 0, -10});
  eye->AddComponent<Camera>()->mBackgroundColor = Color::FromBytes(200, 100, 50);
  Object::Create("Outline")->AddComponent<Outline>();
  Object* canvas = UiFactory::CreateCanvas("Canvas")->GetObject();
  // Anchored to the top-left corner. On the 320 x 480 screen the canvas scale of 0.5 turns 100
  // units into 50 pixels, so (20, 20) falls inside the image and (60, 60) outside.
  UiFactory::CreateImage(canvas, "Corner", nullptr, {0, 1}, {50, -50}, {100, 100})->mColor = Color::FromBytes(0, 0, 255);
}

}  // namespace

TEST(OffscreenRenderer, DrawsTheWorldThenAfterRenderLinesThenTheInterface) {
  SdlPlatform platform;
  HeadlessGame game(1.0f / 60.0f, {320, 480});
  OffscreenRenderer renderer(game.Backend());
  // Constructing the renderer is enough to make it the current frame source.
  EXPECT_EQ(FrameSource::Current(), &renderer);
  game.BuildScene(BuildColourScene);
  game.RunFrames(1);
  const RgbImage image = renderer.CaptureFrame();
  ASSERT_EQ(image.width, 320);
  EXPECT_EQ(image.At(200, 100), (Color32{200, 100, 50, 255}));  // camera background
  // Inverting takes each channel from 255: 200, 100, 50 becomes 55, 155, 205. Row 240 is half of
  // 480, where the line at 0.5 lies.
  EXPECT_EQ(image.At(200, 240), (Color32{55, 155, 205, 255}));  // the inverting line across the middle
  EXPECT_EQ(image.At(20, 20), (Color32{0, 0, 255, 255}));       // the canvas image (canvas scaled by 0.5)
  EXPECT_EQ(image.At(60, 60), (Color32{200, 100, 50, 255}));
}

TEST(SdlWindowBackend, OpensAPortraitWindowDrawsAndMapsMouseKeysAndFocus) {
  SdlPlatform platform;
  SdlWindowBackend backend("Shunt test");
  ASSERT_TRUE(backend.Ok());
  // The height of 768 limits the window, and 768 * 9 / 16 gives the width of 432.
  EXPECT_EQ(backend.GetScreenSize(), (Vector2{432, 768})) << "the largest portrait window on the dummy display";
  World world(backend);
  world.Scenes().Register("Colours", BuildColourScene);
  world.Scenes().LoadNow("Colours");

  std::vector<bool> focus;
  Subscription watch = AppEvents::FocusChanged().Connect([&](bool f) { focus.push_back(f); });
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = 100;
  e.button.y = 24;  // near the top: y 744 from the bottom
  // Pushing only queues a copy of the event, so the input state changes no earlier than the step
  // that reads the queue.
  SDL_PushEvent(&e);
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_k;
  SDL_PushEvent(&key);
  SDL_Event window{};
  window.type = SDL_WINDOWEVENT;
  window.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  SDL_PushEvent(&window);
  // One step takes in all three queued events, so the mouse, key and focus checks below describe
  // the same frame.
  world.Step();
  EXPECT_TRUE(world.GetInput().IsPointerDown());
  EXPECT_EQ(world.GetInput().GetPointerPosition(), (Vector2{100, 744}));
  EXPECT_TRUE(world.GetInput().IsKeyDown("K"));
  EXPECT_EQ(focus, std::vector<bool>{false});
  // Comes after the check of the focus list, because the subscription is still connected and a
  // further report could add an entry.
  AppEvents::ReportFocus(true);

  const RgbImage frame = backend.CaptureFrame();
  ASSERT_EQ(frame.width, 432);
  EXPECT_EQ(frame.At(300, 100), (Color32{200, 100, 50, 255}));
  EXPECT_EQ(frame.At(30, 30), (Color32{0, 0, 255, 255}));
}

TEST(SdlMixerOutput, PlaysStopsAndReportsVoicesOnTheDevice) {
  SdlPlatform platform;
  SdlMixerOutput output;
  ASSERT_TRUE(output.Ok());
  EXPECT_EQ(&AudioOutput::Current(), &output);
  auto music = SoundSynth::MakeMenuMusic();
  auto loop = output.Play(music, 0.5f, true, 255);
  ASSERT_NE(loop, AudioOutput::kNoVoice);
  EXPECT_TRUE(output.IsPlaying(loop));
  output.SetVolume(loop, 0.1f);
  // A looping voice does not end by itself, so the check below can only pass through Stop.
  output.Stop(loop);
  EXPECT_FALSE(output.IsPlaying(loop));
  // A null sound is answered with kNoVoice, the same value that callers test for after a failed
  // Play.
  EXPECT_EQ(output.Play(nullptr, 1, false, 128), AudioOutput::kNoVoice);
}
