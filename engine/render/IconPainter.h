#pragma once

#include <string>
#include <vector>

#include "engine/render/SpriteLibrary.h"

namespace Engine {

// White glyphs on transparent 96 × 96 pictures, to be tinted by the image
// that shows them; registered as "Sprites/Icons/<name>".
class IconPainter {
 public:
  static constexpr int kSize = 96;
  static const std::vector<std::string>& Names();
  static void PaintAll(SpriteLibrary& library);
};

}  // namespace Engine
