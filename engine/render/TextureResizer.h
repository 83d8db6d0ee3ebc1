#pragma once

#include "engine/render/Texture.h"

namespace Engine {

// A filtered resize on the CPU. Point picks the nearest pixel; the other
// modes interpolate bilinearly when enlarging and average the covered source
// area when shrinking, so a picture made smaller keeps its thin lines instead
// of dropping them. Colours are weighted by alpha, so transparent pixels do
// not darken the edges of a shape.
class TextureResizer {
 public:
  static Texture Resized(const Texture& source, int width, int height, FilterMode mode);
  // Resizes in place, keeping name and filter, and applies.
  static void Resize(Texture& texture, int width, int height, FilterMode mode);
};

}  // namespace Engine
