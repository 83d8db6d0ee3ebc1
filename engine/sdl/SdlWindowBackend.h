#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Backend.h"
#include "engine/render/DrawList.h"
#include "engine/render/FrameSource.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace Engine {

class SdlDrawer;

// The game's window: portrait, resizable, high-DPI aware, with a minimum
// size. Frame time is measured; the mouse (or the first touch) is the
// pointer, keys go by their SDL names, and focus and background changes are
// announced through AppEvents. Needs a live SdlPlatform.
class SdlWindowBackend : public Backend, public FrameSource {
 public:
  static constexpr int kDefaultWidth = 576;
  static constexpr int kDefaultHeight = 1024;
  static constexpr int kMinWidth = 270;
  static constexpr int kMinHeight = 480;

  explicit SdlWindowBackend(const std::string& title, int width = kDefaultWidth, int height = kDefaultHeight);
  ~SdlWindowBackend() override;

  bool Ok() const { return mDrawer != nullptr; }

  float NextFrameStep() override;
  void PollInput(Input& input) override;
  Vector2 GetScreenSize() const override;
  void DrawScene(World& world) override;
  void Present(World& world) override;
  bool IsQuitRequested() const override { return mQuit; }
  RgbImage CaptureFrame() override;

 private:
  void HandleEvent(const SDL_Event& event, Input& input);
  // Window points (y down) to screen pixels (y up).
  Vector2 ToScreen(float x, float y) const;

  SDL_Window* mWindow = nullptr;
  SDL_Renderer* mRenderer = nullptr;
  std::unique_ptr<SdlDrawer> mDrawer;
  DrawList mList;
  uint64_t mLastCounter = 0;
  int64_t mFinger = -1;
  bool mQuit = false;
};

}  // namespace Engine
