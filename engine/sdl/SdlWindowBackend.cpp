#include "engine/sdl/SdlWindowBackend.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Input.h"
#include "engine/graphics/FrameComposer.h"
#include "engine/input/AppEvents.h"
#include "engine/log/Log.h"
#include "engine/sdl/FontLocator.h"
#include "engine/sdl/SdlDrawer.h"

namespace Engine {

SdlWindowBackend::SdlWindowBackend(const std::string& title, int width, int height) {
  mWindow = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!mWindow) {
    Log::Error(std::string("Window creation failed: ") + SDL_GetError());
    return;
  }
  SDL_SetWindowMinimumSize(mWindow, kMinWidth, kMinHeight);
  mRenderer = SDL_CreateRenderer(mWindow, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!mRenderer) mRenderer = SDL_CreateRenderer(mWindow, -1, SDL_RENDERER_SOFTWARE);
  if (!mRenderer) {
    Log::Error(std::string("Renderer creation failed: ") + SDL_GetError());
    return;
  }
  mDrawer = std::make_unique<SdlDrawer>(mRenderer, FontLocator::FindCjkFont());
  mLastCounter = SDL_GetPerformanceCounter();
  FrameSource::SetCurrent(this);
}

SdlWindowBackend::~SdlWindowBackend() {
  if (FrameSource::Current() == this) FrameSource::SetCurrent(nullptr);
  mDrawer.reset();
  if (mRenderer) SDL_DestroyRenderer(mRenderer);
  if (mWindow) SDL_DestroyWindow(mWindow);
}

float SdlWindowBackend::NextFrameStep() {
  const uint64_t now = SDL_GetPerformanceCounter();
  const double seconds = static_cast<double>(now - mLastCounter) / static_cast<double>(SDL_GetPerformanceFrequency());
  mLastCounter = now;
  // A long stall (dragging the window, a debugger) must not teleport tweens.
  return std::clamp(static_cast<float>(seconds), 0.0f, 0.1f);
}

Vector2 SdlWindowBackend::GetScreenSize() const {
  int w = 0, h = 0;
  if (mRenderer) SDL_GetRendererOutputSize(mRenderer, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

Vector2 SdlWindowBackend::ToScreen(float x, float y) const {
  int ww = 1, wh = 1;
  SDL_GetWindowSize(mWindow, &ww, &wh);
  const Vector2 size = GetScreenSize();
  const float sx = size.x / static_cast<float>(std::max(1, ww)), sy = size.y / static_cast<float>(std::max(1, wh));
  return {x * sx, size.y - y * sy};
}

void SdlWindowBackend::PollInput(Input& input) {
  SDL_Event event;
  while (SDL_PollEvent(&event)) HandleEvent(event, input);
}

void SdlWindowBackend::HandleEvent(const SDL_Event& e, Input& input) {
  switch (e.type) {
    case SDL_QUIT:
      mQuit = true;
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) AppEvents::ReportFocus(true);
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) AppEvents::ReportFocus(false);
      if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) AppEvents::ReportPause(true);
      if (e.window.event == SDL_WINDOWEVENT_RESTORED) AppEvents::ReportPause(false);
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      AppEvents::ReportPause(true);
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      AppEvents::ReportPause(false);
      break;
    // Touches also arrive as mouse events; those are skipped so the first
    // finger is the pointer exactly once.
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
        input.PressPointer(ToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
      }
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
        input.ReleasePointer(ToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
      }
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which != SDL_TOUCH_MOUSEID) {
        input.MovePointer(ToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
      }
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const Vector2 size = GetScreenSize();
      const Vector2 at{e.tfinger.x * size.x, (1.0f - e.tfinger.y) * size.y};
      if (e.type == SDL_FINGERDOWN && mFinger < 0) {
        mFinger = e.tfinger.fingerId;
        input.PressPointer(at);
      } else if (e.tfinger.fingerId == mFinger) {
        if (e.type == SDL_FINGERUP) {
          input.ReleasePointer(at);
          mFinger = -1;
        } else {
          input.MovePointer(at);
        }
      }
      break;
    }
    case SDL_KEYDOWN:
      if (!e.key.repeat) input.PressKey(SDL_GetKeyName(e.key.keysym.sym));
      break;
    case SDL_KEYUP:
      input.ReleaseKey(SDL_GetKeyName(e.key.keysym.sym));
      break;
    default:
      break;
  }
}

void SdlWindowBackend::DrawScene(World& world) {
  if (mDrawer) FrameComposer::ComposeWorld(world, GetScreenSize(), mList);
}

void SdlWindowBackend::Present(World& world) {
  if (!mDrawer) return;
  FrameComposer::ComposeOverlay(world, GetScreenSize(), mList);
  mDrawer->Draw(mList);
  SDL_RenderPresent(mRenderer);
}

// A presented back buffer may already be gone, so the last frame is drawn
// again before it is read.
RgbImage SdlWindowBackend::CaptureFrame() {
  if (!mDrawer) return {};
  mDrawer->Draw(mList);
  return mDrawer->ReadRgb();
}

}  // namespace Engine
