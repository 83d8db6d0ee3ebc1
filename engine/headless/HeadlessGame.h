#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/World.h"
#include "engine/headless/HeadlessBackend.h"

namespace Engine {

// A world on the headless backend, for tests and tools: register scenes,
// load one, run frames, feed input through Backend().
//
//   HeadlessGame game;
//   game.BuildScene([] { Object::Create("Board")->AddComponent<Board>(); });
//   game.RunFrames(30);
//   ASSERT_TRUE(game.RunUntil([] { return Done(); }, 600));
class HeadlessGame {
 public:
  explicit HeadlessGame(float step = HeadlessBackend::kDefaultStep, Vector2 screenSize = HeadlessBackend::kDefaultScreen);

  HeadlessBackend& Backend() { return mBackend; }
  World& GetWorld() { return mWorld; }

  void RegisterScene(std::string name, std::function<void()> builder);
  // Loads a registered scene at once (as at start-up).
  void LoadScene(std::string_view name);
  // Registers the builder as the scene "Test" and loads it.
  void BuildScene(std::function<void()> builder);

  void RunFrames(int count);
  // Runs frames until the condition holds after a frame, at most maxFrames;
  // answers whether it came to hold. A condition true at the outset runs no frame.
  bool RunUntil(const std::function<bool()>& condition, int maxFrames);
  // For a condition a worker thread brings about: runs frames, giving the
  // workers a moment of real time after each, until it holds; false after
  // that many seconds of real time. A frame count says nothing of how far a
  // worker got on a loaded machine.
  bool RunUntilWorkers(const std::function<bool()>& condition, double seconds = 60);

  // Gestures as a hand makes them through the backend, one input event a
  // frame, at screen pixels (bottom-left origin, as the pointer reports).
  // Press and Release run the frame that takes the event; Move runs `steps`
  // frames on the straight line from `from` (excluded) to `to`.
  void Press(Vector2 at);
  void Move(Vector2 from, Vector2 to, int steps);
  void Release(Vector2 at);
  void Tap(Vector2 at);
  void Drag(Vector2 from, Vector2 to, int steps = 12);
  // The keys go down in one frame and come up, last first, in the next
  // (a chord such as {"Left Ctrl", "Z"} keeps its modifier held throughout).
  void PressKeys(const std::vector<std::string>& chord);
  void PressKey(const std::string& key) { PressKeys({key}); }

  int64_t FrameCount() const { return mWorld.Clock().frameCount; }

 private:
  HeadlessBackend mBackend;
  World mWorld;
};

}  // namespace Engine
