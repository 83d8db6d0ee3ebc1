#pragma once

#include "engine/core/Backend.h"
#include "engine/sdl/GamepadInput.h"

namespace Engine {

// Adds the game controllers to a backend that reads no SDL events itself
// (the headless one), so scripted runs and tests play with a controller as
// the window does.
class GamepadBackend : public Backend {
 public:
  explicit GamepadBackend(Backend& inner) : mInner(inner) {}

  float NextFrameStep() override { return mInner.NextFrameStep(); }
  void PollInput(Input& input) override {
    mInner.PollInput(input);
    mGamepads.Poll(input);
  }
  Vector2 GetScreenSize() const override { return mInner.GetScreenSize(); }
  void DrawScene(World& world) override { mInner.DrawScene(world); }
  void Present(World& world) override { mInner.Present(world); }
  bool IsQuitRequested() const override { return mInner.IsQuitRequested(); }
  void RefuseQuit() override { mInner.RefuseQuit(); }

 private:
  Backend& mInner;
  GamepadInput mGamepads;
};

}  // namespace Engine
