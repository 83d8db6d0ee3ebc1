#pragma once

#include <cstdint>
#include <string>

#include "engine/render/Rect.h"
#include "engine/sdl/WindowPlacement.h"

struct SDL_Window;

namespace Engine {

// The game's window on the desktop: where it opens, how large, and full
// screen. It opens where it was left (a placement file), or at first the
// largest window of the game's shape that fits the display's usable area,
// and never larger than that area, title bar showing. A window manager
// frames a window only after it is shown, so the window settles in the
// first frames, once the frame's size is known (or known to be none): then
// it is fitted again and full screen is applied. Full screen without a
// window manager (which is what carries out SDL's full screen request) is a
// borderless window over the display, put back by hand.
class WindowFrame {
 public:
  // How long a window waits, from its first frame, for its manager's frame
  // before taking it that there is none.
  static constexpr uint32_t kSettleMilliseconds = 500;

  // defaultWidth : defaultHeight is the first window's shape, and the size a
  // window falls back to, once, when the remembered one cannot be made (the
  // file is then written anew).
  WindowFrame(const std::string& title, int defaultWidth, int defaultHeight, int minWidth, int minHeight,
              std::string placementFile);
  ~WindowFrame();
  WindowFrame(const WindowFrame&) = delete;
  WindowFrame& operator=(const WindowFrame&) = delete;

  SDL_Window* Get() const { return mWindow; }
  // Called at the start of every frame; does nothing once settled.
  void Settle();
  bool IsSettled() const { return mSettled; }
  // After the window moved or changed size.
  void Remember();

  void ToggleFullscreen();
  bool IsFullscreen() const;

 private:
  bool Create(const std::string& title, RectInt inside);
  void FinishSettling(WindowPlacement::Borders borders, bool managed);
  void SetFullscreen(bool on);
  RectInt Usable() const;

  SDL_Window* mWindow = nullptr;
  std::string mPlacementFile;
  int mDefaultW, mDefaultH, mMinW, mMinH;
  // What the window is to become once settled.
  bool mFirstWindow = true;
  bool mWantFullscreen = false;
  WindowPlacement mWanted;
  uint32_t mSettleFrom = 0;
  bool mSettled = false;
  // No window manager: full screen is done by hand.
  bool mManaged = true;
  bool mManualFullscreen = false;
  WindowPlacement::Borders mBorders;
  // The inside of the window while it was last windowed, kept while full screen.
  RectInt mWindowed;
};

}  // namespace Engine
