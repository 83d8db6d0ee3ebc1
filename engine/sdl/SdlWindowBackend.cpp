/*
 * Runs the game's window on an SDL renderer. PollInput turns SDL events into pointer, key and
 * application events; DrawScene and then Present compose the world and its overlay into mList,
 * which Present draws only when something changed. AwaitNextFrame paces the loop from what Present
 * found out about the frame. Positions and sizes given to the game are in pixels of the play area,
 * so PlayArea is the common base of input, composing and drawing.
 */
#include "engine/sdl/SdlWindowBackend.h"

#include <SDL.h>
#include <algorithm>

#include "engine/core/Input.h"
#include "engine/graphics/FrameComposer.h"
#include "engine/input/AppEvents.h"
#include "engine/log/Log.h"
#include "engine/platform/Clipboard.h"
#include "engine/sdl/FontLocator.h"
#include "engine/sdl/LeakCheckedLibraries.h"
#include "engine/sdl/SdlDrawer.h"
#include "engine/sdl/SdlOverlay.h"
#include "engine/sdl/WindowFrame.h"
#include "engine/sdl/WindowPlacement.h"

namespace Engine {

SdlWindowBackend::SdlWindowBackend(const std::string& title, int width, int height, std::string placementFile)
    : mFrame(std::make_unique<WindowFrame>(title, width, height, kMinWidth, kMinHeight, std::move(placementFile))),
      mWindow(mFrame->Get()) {
  // Returning early leaves mDrawer null, which is what Ok reports and what drawing, presenting and
  // capturing check.
  if (!mWindow) return;
  // An accelerated renderer synchronised to the display is tried first; the software fallback
  // doesn't ask for that.
  mRenderer = SDL_CreateRenderer(mWindow, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!mRenderer) mRenderer = SDL_CreateRenderer(mWindow, -1, SDL_RENDERER_SOFTWARE);
  if (!mRenderer) {
    Log::Error(std::string("Renderer creation failed: ") + SDL_GetError());
    return;
  }
  mDrawer = std::make_unique<SdlDrawer>(mRenderer, FontLocator::FindCjkFont());
  mLastCounter = SDL_GetPerformanceCounter();
  FrameSource::SetCurrent(this);
  Clipboard::Connect([](const std::string& text) { SDL_SetClipboardText(text.c_str()); },
                     [] {
                       // SDL hands over ownership of this text, so it is copied and then released
                       // with SDL_free.
                       char* text = SDL_GetClipboardText();
                       std::string copy = text ? text : "";
                       SDL_free(text);
                       return copy;
                     });
}

SdlWindowBackend::~SdlWindowBackend() {
  if (FrameSource::Current() == this) FrameSource::SetCurrent(nullptr);
  Clipboard::Connect(nullptr, nullptr);
  // The drawer works on the renderer and the renderer on the window, so they are torn down in that
  // order.
  mDrawer.reset();
  // Before the renderer and the window take the GL driver with them.
  LeakCheckedLibraries::Keep();
  if (mRenderer) SDL_DestroyRenderer(mRenderer);
  mFrame.reset();
}

SDL_Window* SdlWindowBackend::Window() const { return mWindow; }

double SdlWindowBackend::Now() const {
  return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

float SdlWindowBackend::NextFrameStep() {
  const uint64_t now = SDL_GetPerformanceCounter();
  const double seconds = static_cast<double>(now - mLastCounter) / static_cast<double>(SDL_GetPerformanceFrequency());
  // Updated in fixed-step runs too, so going back to measured time doesn't count the whole run as
  // one frame.
  mLastCounter = now;
  if (mFixedStep > 0) return mFixedStep;
  // A long stall (dragging the window, a debugger) must not teleport tweens.
  return std::clamp(static_cast<float>(seconds), 0.0f, 0.1f);
}

bool SdlWindowBackend::IsFullscreen() const { return mFrame->IsFullscreen(); }

void SdlWindowBackend::ToggleFullscreen() { mFrame->ToggleFullscreen(); }

void SdlWindowBackend::AwaitNextFrame() {
  if (!mWindow) return;
  // Asked anew each time, so a window moved to another display takes on that display's refresh
  // rate; display 0 stands in when the window's own is unknown.
  SDL_DisplayMode mode;
  const int display = SDL_GetWindowDisplayIndex(mWindow);
  if (SDL_GetCurrentDisplayMode(display >= 0 ? display : 0, &mode) == 0) mPacer.SetFrameRate(mode.refresh_rate);
  const FramePacer::Wait wait = mPacer.AfterFrame(Now(), mLastFrameStill);
  // Cut down to whole milliseconds: 0.0167 s waits 16 ms, and anything under 1 ms doesn't wait at
  // all.
  const int milliseconds = static_cast<int>(wait.seconds * 1000.0);
  if (milliseconds <= 0) return;
  if (!wait.untilInput) {
    SDL_Delay(static_cast<Uint32>(milliseconds));
  } else if (SDL_WaitEventTimeout(nullptr, milliseconds) == 1) {
    mPacer.Woken(Now());
  }
}

Vector2 SdlWindowBackend::OutputSize() const {
  int w = 0, h = 0;
  if (mRenderer) SDL_GetRendererOutputSize(mRenderer, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

Vector2 SdlWindowBackend::GetScreenSize() const {
  const RectInt area = PlayArea();
  return {static_cast<float>(area.width), static_cast<float>(area.height)};
}

// Scales window points to output pixels, then moves the origin to the play area's bottom left
// corner. For a 576x1024 window with a 1152x2048 output filled by the play area, the point (100,
// 200) becomes (200, 2048 - 400) = (200, 1648).
Vector2 SdlWindowBackend::ToScreen(float x, float y) const {
  int ww = 1, wh = 1;
  SDL_GetWindowSize(mWindow, &ww, &wh);
  const Vector2 output = OutputSize();
  const RectInt area = PlayArea();
  // The lower bound of 1 keeps a window reporting zero size from causing a division by zero.
  const float sx = output.x / static_cast<float>(std::max(1, ww)), sy = output.y / static_cast<float>(std::max(1, wh));
  return {x * sx - static_cast<float>(area.x), static_cast<float>(area.y + area.height) - y * sy};
}

void SdlWindowBackend::PollInput(Input& input) {
  mFrame->Settle();
  SDL_Event event;
  while (SDL_PollEvent(&event)) HandleEvent(event, input);
}

void SdlWindowBackend::HandleEvent(const SDL_Event& e, Input& input) {
  // The overlay only watches: the event goes on to the code below whatever it does with it. A
  // gamepad event that is handled stops at the next line.
  if (SdlOverlay* overlay = SdlOverlay::Current()) overlay->HandleEvent(e);
  if (mGamepads.HandleEvent(e, input)) return;
  switch (e.type) {
    case SDL_QUIT: mQuit = true; break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) AppEvents::ReportFocus(true);
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) AppEvents::ReportFocus(false);
      if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) AppEvents::ReportPause(true);
      if (e.window.event == SDL_WINDOWEVENT_RESTORED) AppEvents::ReportPause(false);
      // Size changes count twice: the placement is remembered here and a redraw is requested
      // below.
      if (e.window.event == SDL_WINDOWEVENT_MOVED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) mFrame->Remember();
      if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
          e.window.event == SDL_WINDOWEVENT_SHOWN || e.window.event == SDL_WINDOWEVENT_RESTORED) {
        mRedraw = true;
      }
      break;
    // The renderer's contents are lost with its targets or device, so an unchanged draw list must
    // be drawn again.
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET: mRedraw = true; break;
    case SDL_APP_WILLENTERBACKGROUND: AppEvents::ReportPause(true); break;
    case SDL_APP_DIDENTERFOREGROUND: AppEvents::ReportPause(false); break;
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
      int ww = 1, wh = 1;
      SDL_GetWindowSize(mWindow, &ww, &wh);
      // SDL gives finger positions as fractions of the window, so 0.5 across a 576 point window is
      // 288 points before conversion.
      const Vector2 at = ToScreen(e.tfinger.x * static_cast<float>(ww), e.tfinger.y * static_cast<float>(wh));
      // -1 in mFinger means no finger is down. While one is tracked, others are ignored until it
      // lifts, so they can't move or release the pointer.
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
      // The window's own keys do not reach the game.
      if (e.key.keysym.sym == SDLK_F11 ||
          ((e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) && (e.key.keysym.mod & KMOD_ALT))) {
        // Holding the keys down switches once; the repeats are still swallowed by the break.
        if (!e.key.repeat) ToggleFullscreen();
        break;
      }
      // Auto-repeat is dropped, so a held key is one press until its release.
      if (!e.key.repeat) input.PressKey(SDL_GetKeyName(e.key.keysym.sym));
      break;
    case SDL_KEYUP: input.ReleaseKey(SDL_GetKeyName(e.key.keysym.sym)); break;
    default: break;
  }
}

void SdlWindowBackend::DrawScene(World& world) {
  if (mDrawer) FrameComposer::ComposeWorld(world, GetScreenSize(), mList);
}

RectInt SdlWindowBackend::PlayArea() const {
  const Vector2 output = OutputSize();
  if (mFillWindow) return {0, 0, static_cast<int>(output.x), static_cast<int>(output.y)};
  return WindowPlacement::PlayArea(static_cast<int>(output.x), static_cast<int>(output.y));
}

void SdlWindowBackend::DrawInPlayArea() {
  const RectInt area = PlayArea();
  // The bars beside a letterboxed play area stay black; the scene clears
  // only its own area.
  SDL_RenderSetViewport(mRenderer, nullptr);
  SDL_SetRenderDrawColor(mRenderer, 0, 0, 0, 255);
  SDL_RenderClear(mRenderer);
  const SDL_Rect viewport{area.x, area.y, area.width, area.height};
  SDL_RenderSetViewport(mRenderer, &viewport);
  mDrawer->Draw(mList);
  // Back to the full output, so the overlay and the capture aren't confined to the play area.
  SDL_RenderSetViewport(mRenderer, nullptr);
}

void SdlWindowBackend::Present(World& world) {
  if (!mDrawer) return;
  FrameComposer::ComposeOverlay(world, GetScreenSize(), mList);
  SdlOverlay* overlay = SdlOverlay::Current();
  // Taken after the overlay is composed, so a change in either the scene or the overlay counts as
  // a new frame.
  const uint64_t signature = mList.Signature();
  // A still screen costs no drawing; an overlay draws on its own terms.
  mLastFrameStill = !mRedraw && !overlay && signature == mShownSignature;
  // The shown signature stays as it is, and AwaitNextFrame passes the still flag on to the pacer.
  if (mLastFrameStill) return;
  DrawInPlayArea();
  if (overlay) overlay->Render(mRenderer);
  SDL_RenderPresent(mRenderer);
  mShownSignature = signature;
  mRedraw = false;
}

// A presented back buffer may already be gone, so the last frame is drawn
// again before it is read.
RgbImage SdlWindowBackend::CaptureFrame() {
  if (!mDrawer) return {};
  // Draws mList as last composed, without presenting, so mShownSignature still describes what the
  // window shows.
  DrawInPlayArea();
  if (SdlOverlay* overlay = SdlOverlay::Current()) overlay->Redraw(mRenderer);
  return mDrawer->ReadRgb();
}

}  // namespace Engine
