/*
 * Drives a world frame by frame without a window, for tests. Gestures and key chords are queued on
 * the backend and then frames are stepped, so the game has handled them when the call returns.
 */
#include "engine/headless/HeadlessGame.h"

#include <chrono>
#include <thread>

namespace Engine {

HeadlessGame::HeadlessGame(float step, Vector2 screenSize) : mBackend(step, screenSize), mWorld(mBackend) {}

void HeadlessGame::RegisterScene(std::string name, std::function<void()> builder) {
  mWorld.Scenes().Register(std::move(name), std::move(builder));
}

void HeadlessGame::LoadScene(std::string_view name) { mWorld.Scenes().LoadNow(name); }

void HeadlessGame::BuildScene(std::function<void()> builder) {
  RegisterScene("Test", std::move(builder));
  LoadScene("Test");
}

void HeadlessGame::RunFrames(int count) {
  for (int i = 0; i < count; ++i) mWorld.Step();
}

// The condition is checked before each frame and once after the last, so with maxFrames 0 it is
// still tested once.
bool HeadlessGame::RunUntil(const std::function<bool()>& condition, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (condition()) return true;
    mWorld.Step();
  }
  return condition();
}

bool HeadlessGame::RunUntilWorkers(const std::function<bool()>& condition, double seconds) {
  // Limited by real time, not frames, since other threads do not follow the game's steps; the
  // short sleep below gives them time to run.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    mWorld.Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

void HeadlessGame::Press(Vector2 at) {
  mBackend.PointerDown(at);
  RunFrames(1);
}

void HeadlessGame::Move(Vector2 from, Vector2 to, int steps) {
  // Starts at 1 because the pointer is already at `from`: 0 to 100 in 4 steps visits 25, 50, 75
  // and 100, one per frame.
  for (int i = 1; i <= steps; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(steps);
    mBackend.PointerMove({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
    RunFrames(1);
  }
}

void HeadlessGame::Release(Vector2 at) {
  mBackend.PointerUp(at);
  RunFrames(1);
}

void HeadlessGame::Tap(Vector2 at) {
  // Press and release each run a frame, so the game sees the pointer held in between.
  Press(at);
  Release(at);
}

void HeadlessGame::Drag(Vector2 from, Vector2 to, int steps) {
  Press(from);
  Move(from, to, steps);
  Release(to);
}

void HeadlessGame::PressKeys(const std::vector<std::string>& chord) {
  for (const std::string& key : chord) mBackend.KeyDown(key);
  RunFrames(1);
  // Keys go up in reverse order, so a modifier given first is held until the others are released.
  for (auto key = chord.rbegin(); key != chord.rend(); ++key) mBackend.KeyUp(*key);
  RunFrames(1);
}

}  // namespace Engine
