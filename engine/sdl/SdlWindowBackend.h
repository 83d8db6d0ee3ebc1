#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Backend.h"
#include "engine/render/DrawList.h"
#include "engine/render/FrameSource.h"
#include "engine/render/Rect.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace Engine {

class SdlDrawer;

// The game's window: portrait, resizable, high-DPI aware (drawn at the
// screen's own pixels), with a minimum size. A window of another shape shows
// the portrait play area in its middle (WindowPlacement::PlayArea); the
// screen the game sees is that area. F11 or Alt+Enter switches full screen.
// With a placement file the window opens where and as large as it was left.
// Frame time is measured; the mouse (or the first touch) is the pointer,
// keys go by their SDL names, and focus and background changes are
// announced through AppEvents. Needs a live SdlPlatform.
class SdlWindowBackend : public Backend, public FrameSource {
 public:
  static constexpr int kDefaultWidth = 576;
  static constexpr int kDefaultHeight = 1024;
  static constexpr int kMinWidth = 270;
  static constexpr int kMinHeight = 480;

  explicit SdlWindowBackend(const std::string& title, int width = kDefaultWidth, int height = kDefaultHeight,
                            std::string placementFile = "");
  ~SdlWindowBackend() override;

  bool Ok() const { return mDrawer != nullptr; }

  float NextFrameStep() override;
  void PollInput(Input& input) override;
  Vector2 GetScreenSize() const override;
  void DrawScene(World& world) override;
  void Present(World& world) override;
  bool IsQuitRequested() const override { return mQuit; }
  RgbImage CaptureFrame() override;

  void ToggleFullscreen();
  bool IsFullscreen() const;
  // The screen is the whole window whatever its shape, instead of the
  // portrait play area (the map editor's landscape panels).
  void SetFillWindow(bool fill) { mFillWindow = fill; }

  SDL_Window* Window() const { return mWindow; }
  SDL_Renderer* Renderer() const { return mRenderer; }

 private:
  void HandleEvent(const SDL_Event& event, Input& input);
  // Window points (y down) to screen pixels of the play area (y up).
  Vector2 ToScreen(float x, float y) const;
  Vector2 OutputSize() const;
  void RememberWindowed();
  void DrawInPlayArea();
  RectInt PlayArea() const;

  SDL_Window* mWindow = nullptr;
  SDL_Renderer* mRenderer = nullptr;
  std::unique_ptr<SdlDrawer> mDrawer;
  DrawList mList;
  uint64_t mLastCounter = 0;
  int64_t mFinger = -1;
  std::string mPlacementFile;
  // The last windowed place and size, kept while full screen.
  int mWindowedX = 0, mWindowedY = 0, mWindowedW = 0, mWindowedH = 0;
  bool mQuit = false;
  bool mFillWindow = false;
};

}  // namespace Engine
