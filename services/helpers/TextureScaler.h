#pragma once

#include "engine/render/Texture.h"

// Resizes pictures for the screens that draw from scaled copies (the level
// previews stamp every block from a copy scaled to the board's cell size).
// A filtered resize: Point picks the nearest pixel, the other modes
// interpolate when enlarging and average the covered area when shrinking.
class TextureScaler {
 public:
  // Resizes in place: the texture takes the filter mode and the new size,
  // and the change is applied.
  static void Scale(Engine::Texture& tex, int width, int height, Engine::FilterMode mode);
  // A resized copy, not yet applied.
  static Engine::Texture Scaled(const Engine::Texture& src, int width, int height, Engine::FilterMode mode);
};
