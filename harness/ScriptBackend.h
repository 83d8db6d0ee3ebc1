#pragma once

#include <string>
#include <vector>

#include "engine/core/Backend.h"

// Wraps the real backend (window or headless) and adds the input of a
// script: queued pointer and key events reach the game at the start of the
// next frame, after what the backend itself reports, in the order queued.
// Points are screen pixels from the bottom-left corner, as input reports them.
class ScriptBackend : public Engine::Backend {
 public:
  explicit ScriptBackend(Engine::Backend& inner) : mInner(inner) {}

  void PointerDown(Engine::Vector2 at) { mQueue.push_back({Kind::PointerDown, at, {}}); }
  void PointerMove(Engine::Vector2 to) { mQueue.push_back({Kind::PointerMove, to, {}}); }
  void PointerUp(Engine::Vector2 at) { mQueue.push_back({Kind::PointerUp, at, {}}); }
  void KeyDown(std::string key) { mQueue.push_back({Kind::KeyDown, {}, std::move(key)}); }
  void KeyUp(std::string key) { mQueue.push_back({Kind::KeyUp, {}, std::move(key)}); }

  float NextFrameStep() override { return mInner.NextFrameStep(); }
  void PollInput(Engine::Input& input) override;
  Engine::Vector2 GetScreenSize() const override { return mInner.GetScreenSize(); }
  void DrawScene(Engine::World& world) override { mInner.DrawScene(world); }
  void Present(Engine::World& world) override { mInner.Present(world); }
  bool IsQuitRequested() const override { return mInner.IsQuitRequested(); }
  void RefuseQuit() override { mInner.RefuseQuit(); }
  void AwaitNextFrame() override { mInner.AwaitNextFrame(); }

 private:
  enum class Kind { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp };
  struct Event {
    Kind kind;
    Engine::Vector2 at;
    std::string key;
  };

  Engine::Backend& mInner;
  std::vector<Event> mQueue;
};
