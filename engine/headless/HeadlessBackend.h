#pragma once

#include <string>
#include <vector>

#include "engine/core/Backend.h"
#include "engine/headless/FrameRenderer.h"

namespace Engine {

// A backend without a window: every frame is the same fixed step, the screen
// is a size set by the test, and input is a script of pointer and key events
// that reach the game at the start of the next frame, in the order given.
class HeadlessBackend : public Backend {
 public:
  static constexpr float kDefaultStep = 1.0f / 60.0f;
  static constexpr Vector2 kDefaultScreen{576, 1024};

  explicit HeadlessBackend(float step = kDefaultStep, Vector2 screenSize = kDefaultScreen)
      : mStep(step), mScreenSize(screenSize) {}

  void SetStep(float seconds) { mStep = seconds; }
  void SetScreenSize(Vector2 size) { mScreenSize = size; }

  void PointerDown(Vector2 at) { mScript.push_back({Event::Kind::PointerDown, at, {}}); }
  void PointerMove(Vector2 to) { mScript.push_back({Event::Kind::PointerMove, to, {}}); }
  void PointerUp(Vector2 at) { mScript.push_back({Event::Kind::PointerUp, at, {}}); }
  void KeyDown(std::string key) { mScript.push_back({Event::Kind::KeyDown, {}, std::move(key)}); }
  void KeyUp(std::string key) { mScript.push_back({Event::Kind::KeyUp, {}, std::move(key)}); }
  void RequestQuit() { mQuitRequested = true; }

  // Frames drawn so far.
  int GetDrawnFrames() const { return mDrawnFrames; }
  // Draws every frame from now on (null: none); not owned.
  void SetFrameRenderer(FrameRenderer* renderer) { mRenderer = renderer; }

  float NextFrameStep() override { return mStep; }
  void PollInput(Input& input) override;
  Vector2 GetScreenSize() const override { return mScreenSize; }
  void DrawScene(World& world) override {
    if (mRenderer) mRenderer->DrawScene(world, mScreenSize);
  }
  void Present(World& world) override {
    ++mDrawnFrames;
    if (mRenderer) mRenderer->Present(world, mScreenSize);
  }
  bool IsQuitRequested() const override { return mQuitRequested; }
  void RefuseQuit() override { mQuitRequested = false; }

 private:
  struct Event {
    enum class Kind { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp } kind;
    Vector2 position;
    std::string key;
  };

  float mStep;
  Vector2 mScreenSize;
  std::vector<Event> mScript;
  int mDrawnFrames = 0;
  FrameRenderer* mRenderer = nullptr;
  bool mQuitRequested = false;
};

}  // namespace Engine
