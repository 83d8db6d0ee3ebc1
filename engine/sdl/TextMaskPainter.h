#pragma once

#include <memory>
#include <string>

#include "engine/render/Texture.h"

namespace Engine {

// One line of text in the game's font as a picture to paint lettering from:
// white, its alpha the glyphs' coverage, as wide and high as the line.
// Works with or without a running SdlPlatform.
class TextMaskPainter {
 public:
  // Null (logged) without a font or for an empty text.
  static std::shared_ptr<Texture> Paint(const std::string& text, int pixelSize);
};

}  // namespace Engine
