/*
 * Goes from name to keycode and back, so "escape" returns in SDL's own spelling, "Escape".
 */
#include "engine/sdl/SdlKeyNames.h"

#include <SDL.h>

namespace Engine {

std::optional<std::string> SdlKeyNames::Canonical(std::string_view name) {
  const std::string text(name);
  const SDL_Keycode key = SDL_GetKeyFromName(text.c_str());
  if (key == SDLK_UNKNOWN) return std::nullopt;
  return std::string(SDL_GetKeyName(key));
}

}  // namespace Engine
