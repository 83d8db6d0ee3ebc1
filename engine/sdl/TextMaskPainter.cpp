/*
 * Renders text in white and copies its coverage into the alpha of a new texture. The result is
 * null for empty text, a size of zero or less, no font found, or a failed step; each SDL object is
 * released before returning.
 */
#include "engine/sdl/TextMaskPainter.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/log/Log.h"
#include "engine/sdl/FontLocator.h"

namespace Engine {

std::shared_ptr<Texture> TextMaskPainter::Paint(const std::string& text, int pixelSize) {
  if (text.empty() || pixelSize <= 0) return nullptr;
  // Looked up once per run; an empty result is kept as well.
  static const std::string fontPath = FontLocator::FindCjkFont();
  if (fontPath.empty()) return nullptr;
  // Font support is counted, so painting before or after the platform
  // started leaves it as it was.
  if (TTF_Init() != 0) {
    Log::Error(std::string("SDL_ttf start-up failed: ") + TTF_GetError());
    return nullptr;
  }
  std::shared_ptr<Texture> mask;
  if (TTF_Font* font = TTF_OpenFont(fontPath.c_str(), pixelSize)) {
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    if (SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255})) {
      // RGBA32 fixes the byte order on every platform, which makes byte 3 of each pixel the alpha
      // read below.
      if (SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0)) {
        mask = std::make_shared<Texture>(surface->w, surface->h);
        SDL_LockSurface(surface);
        const auto* bytes = static_cast<const uint8_t*>(surface->pixels);
        for (int y = 0; y < surface->h; ++y) {
          // Rows are stepped by pitch because they may be padded beyond width * 4 bytes.
          const uint8_t* row = bytes + static_cast<ptrdiff_t>(y) * surface->pitch;
          // Surfaces run downwards, textures upwards.
          for (int x = 0; x < surface->w; ++x) mask->SetPixel(x, surface->h - 1 - y, {255, 255, 255, row[x * 4 + 3]});
        }
        SDL_UnlockSurface(surface);
        SDL_FreeSurface(surface);
      }
      SDL_FreeSurface(rendered);
    } else {
      Log::Error(std::string("Text rendering failed: ") + TTF_GetError());
    }
    TTF_CloseFont(font);
  } else {
    Log::Error("Font load failed: " + fontPath + ": " + TTF_GetError());
  }
  // Balances the TTF_Init above, and must follow the closing of the font.
  TTF_Quit();
  return mask;
}

}  // namespace Engine
