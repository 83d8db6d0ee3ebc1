#pragma once

#include <string>
#include <vector>

#include "engine/render/SpriteLibrary.h"

// The icons of the on-screen tips, in colour on transparent 96 × 96
// pictures, registered as "Sprites/Tips/<name>" under the names callers
// ask the tip manager for: "tipitem", "star", "unlock", "panda", "giftbox".
class TipIconPainter {
 public:
  static constexpr int kSize = 96;
  static const std::vector<std::string>& Names();
  static std::string ResourceName(const std::string& name) { return "Sprites/Tips/" + name; }
  // Paints whatever the library does not hold yet.
  static void PaintAll(Engine::SpriteLibrary& library);
};
