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

bool HeadlessGame::RunUntil(const std::function<bool()>& condition, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (condition()) return true;
    mWorld.Step();
  }
  return condition();
}

bool HeadlessGame::RunUntilWorkers(const std::function<bool()>& condition, double seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    mWorld.Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

}  // namespace Engine
