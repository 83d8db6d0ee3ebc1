#include "engine/sdl/WindowFrame.h"

#include <SDL.h>
#include <optional>

#include "engine/log/Log.h"

namespace Engine {

namespace {

// The display showing a remembered window's title bar region, or -1
// (monitors get unplugged).
int DisplayShowing(const WindowPlacement& placed) {
  for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
    SDL_Rect bounds;
    if (SDL_GetDisplayBounds(i, &bounds) != 0) continue;
    const SDL_Rect title{placed.x, placed.y, placed.width, 32};
    SDL_Rect overlap;
    if (SDL_IntersectRect(&bounds, &title, &overlap) && overlap.w >= 64) return i;
  }
  return -1;
}

RectInt UsableBounds(int display) {
  SDL_Rect r;
  if (SDL_GetDisplayUsableBounds(display, &r) == 0 && r.w > 0 && r.h > 0) return {r.x, r.y, r.w, r.h};
  if (SDL_GetDisplayBounds(display, &r) == 0 && r.w > 0 && r.h > 0) return {r.x, r.y, r.w, r.h};
  return {0, 0, 16384, 16384};
}

}  // namespace

WindowFrame::WindowFrame(const std::string& title, int defaultWidth, int defaultHeight, int minWidth, int minHeight,
                         std::string placementFile)
    : mPlacementFile(std::move(placementFile)),
      mDefaultW(defaultWidth),
      mDefaultH(defaultHeight),
      mMinW(minWidth),
      mMinH(minHeight) {
  std::optional<WindowPlacement> placed;
  if (!mPlacementFile.empty()) placed = WindowPlacement::Load(mPlacementFile, minWidth, minHeight);
  const int display = placed ? DisplayShowing(*placed) : -1;
  const RectInt usable = UsableBounds(display >= 0 ? display : 0);
  RectInt inside = WindowPlacement::LargestInside(usable, {}, defaultWidth, defaultHeight);
  if (placed) {
    mFirstWindow = false;
    mWantFullscreen = placed->fullscreen;
    mWanted = *placed;
    if (display < 0) {
      // Its display is gone: the same size, in the middle of the first one.
      mWanted.x = inside.x + (inside.width - placed->width) / 2;
      mWanted.y = inside.y + (inside.height - placed->height) / 2;
    }
    inside = mWanted.FitInside(usable, {}, minWidth, minHeight);
  }
  mWanted = WindowPlacement::Around(inside, {}, false);
  if (Create(title, inside)) return;
  // A window that cannot be made (a size the display refuses) must not stop
  // every later start: the default size, once, and the file written anew.
  Log::Warning(std::string("Window creation failed: ") + SDL_GetError() + "; opening at the default size");
  mFirstWindow = true;
  mWantFullscreen = false;
  inside = {usable.x + (usable.width - defaultWidth) / 2, usable.y + (usable.height - defaultHeight) / 2, defaultWidth,
            defaultHeight};
  mWanted = WindowPlacement::Around(inside, {}, false);
  if (!Create(title, inside)) {
    Log::Error(std::string("Window creation failed: ") + SDL_GetError());
    return;
  }
  if (!mPlacementFile.empty()) mWanted.Save(mPlacementFile);
}

bool WindowFrame::Create(const std::string& title, RectInt inside) {
  mWindow = SDL_CreateWindow(title.c_str(), inside.x, inside.y, inside.width, inside.height,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!mWindow) return false;
  SDL_SetWindowMinimumSize(mWindow, mMinW, mMinH);
  mWindowed = inside;
  return true;
}

WindowFrame::~WindowFrame() {
  if (!mWindow) return;
  if (!mPlacementFile.empty()) {
    if (mSettled) {
      Remember();
      WindowPlacement::Around(mWindowed, mBorders, IsFullscreen()).Save(mPlacementFile);
    } else {
      WindowPlacement wanted = mWanted;
      wanted.fullscreen = mWantFullscreen;
      wanted.Save(mPlacementFile);
    }
  }
  SDL_DestroyWindow(mWindow);
}

void WindowFrame::Settle() {
  if (mSettled || !mWindow) return;
  // The frame's size arrives as an event; the wait counts from the first
  // frame, since building the first scene may take longer than the wait.
  SDL_PumpEvents();
  if (mSettleFrom == 0) mSettleFrom = SDL_GetTicks();
  int top = 0, left = 0, bottom = 0, right = 0;
  // A video driver that cannot tell has its own full screen to trust.
  if (SDL_GetWindowBordersSize(mWindow, &top, &left, &bottom, &right) != 0) return FinishSettling({}, true);
  if (top > 0 || left > 0 || bottom > 0 || right > 0) return FinishSettling({top, left, bottom, right}, true);
  if (SDL_GetTicks() - mSettleFrom >= kSettleMilliseconds) FinishSettling({}, false);
}

void WindowFrame::FinishSettling(WindowPlacement::Borders borders, bool managed) {
  mSettled = true;
  mBorders = borders;
  mManaged = managed;
  const RectInt usable = Usable();
  const RectInt inside = mFirstWindow ? WindowPlacement::LargestInside(usable, borders, mDefaultW, mDefaultH)
                                      : mWanted.FitInside(usable, borders, mMinW, mMinH);
  int x = 0, y = 0, w = 0, h = 0;
  SDL_GetWindowPosition(mWindow, &x, &y);
  SDL_GetWindowSize(mWindow, &w, &h);
  if (w != inside.width || h != inside.height) SDL_SetWindowSize(mWindow, inside.width, inside.height);
  // A window manager puts a new window's frame where the window was asked
  // to be; this moves the inside there, with a manager that does otherwise.
  if (x != inside.x || y != inside.y) SDL_SetWindowPosition(mWindow, inside.x, inside.y);
  mWindowed = inside;
  if (mWantFullscreen) SetFullscreen(true);
}

RectInt WindowFrame::Usable() const {
  const int display = SDL_GetWindowDisplayIndex(mWindow);
  return UsableBounds(display >= 0 ? display : 0);
}

void WindowFrame::Remember() {
  if (!mWindow || !mSettled || IsFullscreen()) return;
  if ((SDL_GetWindowFlags(mWindow) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_MAXIMIZED)) != 0) return;
  SDL_GetWindowPosition(mWindow, &mWindowed.x, &mWindowed.y);
  SDL_GetWindowSize(mWindow, &mWindowed.width, &mWindowed.height);
}

bool WindowFrame::IsFullscreen() const {
  if (!mWindow) return false;
  if (!mSettled) return mWantFullscreen;
  return mManualFullscreen || (SDL_GetWindowFlags(mWindow) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void WindowFrame::ToggleFullscreen() {
  if (!mWindow) return;
  if (!mSettled) {
    mWantFullscreen = !mWantFullscreen;
    return;
  }
  SetFullscreen(!IsFullscreen());
}

void WindowFrame::SetFullscreen(bool on) {
  if (on == IsFullscreen()) return;
  if (on) {
    Remember();
    if (mManaged) {
      SDL_SetWindowFullscreen(mWindow, SDL_WINDOW_FULLSCREEN_DESKTOP);
      return;
    }
    SDL_Rect display;
    const int index = SDL_GetWindowDisplayIndex(mWindow);
    if (SDL_GetDisplayBounds(index >= 0 ? index : 0, &display) != 0) return;
    mManualFullscreen = true;
    SDL_SetWindowBordered(mWindow, SDL_FALSE);
    SDL_SetWindowPosition(mWindow, display.x, display.y);
    SDL_SetWindowSize(mWindow, display.w, display.h);
    return;
  }
  if (mManualFullscreen) {
    mManualFullscreen = false;
    SDL_SetWindowBordered(mWindow, SDL_TRUE);
  } else {
    SDL_SetWindowFullscreen(mWindow, 0);
  }
  // SDL's own full screen does not always give the old size back.
  SDL_SetWindowSize(mWindow, mWindowed.width, mWindowed.height);
  SDL_SetWindowPosition(mWindow, mWindowed.x, mWindowed.y);
}

}  // namespace Engine
