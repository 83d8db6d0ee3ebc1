/*
 * Sets up a memory surface, a software renderer on it and a drawer using both, then passes draw
 * lists in and pixels out. If any part of the setup fails the drawer stays null, and drawing does
 * nothing while captures come back empty.
 */
#include "engine/sdl/OffscreenFrame.h"

#include <SDL.h>

#include "engine/log/Log.h"
#include "engine/sdl/FontLocator.h"
#include "engine/sdl/SdlDrawer.h"

namespace Engine {

struct OffscreenFrame::Target {
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  // The renderer draws into the surface, so it goes first.
  ~Target() {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
  }
};

OffscreenFrame::OffscreenFrame(int width, int height, const std::string& fontPath)
    : mWidth(width), mHeight(height), mTarget(std::make_unique<Target>()) {
  mTarget->surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (mTarget->surface) mTarget->renderer = SDL_CreateSoftwareRenderer(mTarget->surface);
  if (!mTarget->renderer) {
    Log::Error(std::string("Offscreen frame failed: ") + SDL_GetError());
    return;
  }
  mDrawer = std::make_unique<SdlDrawer>(mTarget->renderer, fontPath.empty() ? FontLocator::FindCjkFont() : fontPath,
                                        mTarget->surface);
}

OffscreenFrame::~OffscreenFrame() {
  // The drawer destroys its textures, which must happen while their renderer still exists.
  mDrawer.reset();
  mTarget.reset();
}

void OffscreenFrame::Draw(const DrawList& list) {
  if (mDrawer) mDrawer->Draw(list);
}

SDL_Renderer* OffscreenFrame::Renderer() const { return mDrawer ? mTarget->renderer : nullptr; }

RgbImage OffscreenFrame::Capture() const {
  if (!mDrawer) return {};
  return mDrawer->ReadRgb();
}

}  // namespace Engine
