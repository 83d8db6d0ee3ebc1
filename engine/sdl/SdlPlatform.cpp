/*
 * Counts instances in gUsers: the first starts SDL, SDL_ttf and SDL_image in that order, and the
 * last closes them in reverse.
 */
#include "engine/sdl/SdlPlatform.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include "engine/log/Log.h"
#include "engine/sdl/LeakCheckedLibraries.h"

namespace Engine {
namespace {
int gUsers = 0;
}

SdlPlatform::SdlPlatform() {
  if (gUsers++ > 0) {
    mOk = true;
    return;
  }
  SDL_SetHint(SDL_HINT_VIDEO_HIGHDPI_DISABLED, "0");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    mError = std::string("SDL start-up failed: ") + SDL_GetError();
  } else if (TTF_Init() != 0) {
    mError = std::string("SDL_ttf start-up failed: ") + TTF_GetError();
  } else if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
    mError = std::string("SDL_image start-up failed: ") + IMG_GetError();
  } else {
    mOk = true;
    return;
  }
  Log::Error(mError);
}

SdlPlatform::~SdlPlatform() {
  if (--gUsers > 0) return;
  IMG_Quit();
  // Font support may never have started if an earlier step failed.
  if (TTF_WasInit()) TTF_Quit();
  LeakCheckedLibraries::Keep();
  SDL_Quit();
}

}  // namespace Engine
