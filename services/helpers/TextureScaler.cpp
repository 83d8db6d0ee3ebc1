/*
 * Leaves both kinds of resize to Engine::TextureResizer and sets the same filter mode on the
 * texture, so it keeps the mode it was resized with.
 */
#include "services/helpers/TextureScaler.h"

#include "engine/render/TextureResizer.h"

void TextureScaler::Scale(Engine::Texture& tex, int width, int height, Engine::FilterMode mode) {
  tex.SetFilter(mode);
  Engine::TextureResizer::Resize(tex, width, height, mode);
}

Engine::Texture TextureScaler::Scaled(const Engine::Texture& src, int width, int height, Engine::FilterMode mode) {
  Engine::Texture copy = Engine::TextureResizer::Resized(src, width, height, mode);
  copy.SetFilter(mode);
  return copy;
}
