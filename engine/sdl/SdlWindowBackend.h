#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Backend.h"
#include "engine/core/FramePacer.h"
#include "engine/render/DrawList.h"
#include "engine/render/FrameSource.h"
#include "engine/render/Rect.h"
#include "engine/sdl/GamepadInput.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace Engine {

class SdlDrawer;
class WindowFrame;

// The game's window: portrait, resizable, high-DPI aware (drawn at the
// screen's own pixels), with a minimum size, opened as WindowFrame places it.
// A window of another shape shows the portrait play area in its middle
// (WindowPlacement::PlayArea); the screen the game sees is that area. F11 or
// Alt+Enter switches full screen. Frame time is measured; a free-running loop
// is paced at the display's refresh rate, and a frame that looks as the one
// on screen is not drawn again. The mouse (or the first touch) is the
// pointer, keys go by their SDL names, game controllers press the keys
// GamepadInput names, and focus and background changes are announced through
// AppEvents. Needs a live SdlPlatform.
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
  // Every frame this long, whatever the clock says (0: as measured): a
  // scripted run in a window then steps as the offscreen one does.
  void SetFixedStep(float seconds) { mFixedStep = seconds; }
  void PollInput(Input& input) override;
  Vector2 GetScreenSize() const override;
  void DrawScene(World& world) override;
  void Present(World& world) override;
  bool IsQuitRequested() const override { return mQuit; }
  void RefuseQuit() override { mQuit = false; }
  void AwaitNextFrame() override;
  RgbImage CaptureFrame() override;

  void ToggleFullscreen();
  bool IsFullscreen() const;
  // The screen is the whole window whatever its shape, instead of the
  // portrait play area (the map editor's landscape panels).
  void SetFillWindow(bool fill) { mFillWindow = fill; }

  SDL_Window* Window() const;
  // Whether the last frame showed nothing new (so was not drawn again).
  bool WasLastFrameStill() const { return mLastFrameStill; }
  SDL_Renderer* Renderer() const { return mRenderer; }

 private:
  void HandleEvent(const SDL_Event& event, Input& input);
  // Window points (y down) to screen pixels of the play area (y up).
  Vector2 ToScreen(float x, float y) const;
  Vector2 OutputSize() const;
  void DrawInPlayArea();
  RectInt PlayArea() const;

  double Now() const;

  std::unique_ptr<WindowFrame> mFrame;
  SDL_Window* mWindow = nullptr;
  SDL_Renderer* mRenderer = nullptr;
  std::unique_ptr<SdlDrawer> mDrawer;
  DrawList mList;
  uint64_t mLastCounter = 0;
  int64_t mFinger = -1;
  FramePacer mPacer;
  // What the window shows, and whether it must be drawn anyway (uncovered,
  // resized).
  uint64_t mShownSignature = 0;
  bool mRedraw = true;
  bool mLastFrameStill = false;
  float mFixedStep = 0;
  bool mQuit = false;
  bool mFillWindow = false;
  GamepadInput mGamepads;
};

}  // namespace Engine
