#pragma once

#include <memory>

#include "engine/render/Color.h"
#include "engine/render/Texture.h"

namespace Engine {

// Turns the coverage mask of a line of text (alpha = glyphs) into painted
// lettering: a soft drop shadow, a thick rounded outline, the letters
// filled with a vertical gradient and a light rim along their top edges.
// The picture grows by the outline and the shadow on every side, so
// nothing is cut off.
class LetteringPainter {
 public:
  struct Style {
    Color top = Color::FromBytes(0xFF, 0xF2, 0xB0);
    Color bottom = Color::FromBytes(0xFF, 0xA8, 0x2E);
    Color outline = Color::FromBytes(0x4A, 0x23, 0x10);
    Color shadow = Color::FromBytes(0x12, 0x0A, 0x20, 0x90);
    Color rim = Color::FromBytes(0xFF, 0xFF, 0xFF, 0xB0);
    float outlineWidth = 5;
    // Downwards, in pixels.
    float shadowOffset = 5;
    float shadowSoftness = 3;
  };

  static std::shared_ptr<Texture> Paint(const Texture& mask, const Style& style);
  // Pixels added on each side of the mask.
  static int Margin(const Style& style);
};

}  // namespace Engine
