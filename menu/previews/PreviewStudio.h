#pragma once

#include <memory>

namespace Engine {
class HeadlessGame;
}
class PreviewCreator;

// A PreviewCreator outside any scene, for the tools and tests that draw
// previews without running the game: a headless world of its own holds the
// component, which becomes the live instance, stamps from the game's painted
// block pictures (painted here when nobody has yet) and has its pictures
// scaled at once. No frame runs, so nothing draws in the background.
class PreviewStudio {
 public:
  PreviewStudio();
  ~PreviewStudio();
  PreviewStudio(const PreviewStudio&) = delete;
  PreviewStudio& operator=(const PreviewStudio&) = delete;

  PreviewCreator& Creator() { return *mCreator; }

 private:
  std::unique_ptr<Engine::HeadlessGame> mGame;
  PreviewCreator* mCreator = nullptr;
};
