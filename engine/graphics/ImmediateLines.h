#pragma once

#include <vector>

#include "engine/core/Vector3.h"
#include "engine/render/Color.h"
#include "engine/render/Rect.h"

namespace Engine {

// Lines in viewport space (0..1 over the screen, y up) that components add
// from their after-render hook; they are drawn on top of the world, without
// depth, and forgotten after the frame (also when nothing draws them). Inverting lines show the negative of
// what lies beneath.
class ImmediateLines {
 public:
  struct Line {
    Vector2 from;
    Vector2 to;
    Color color;
    bool invert;
  };

  static void DrawLine(Vector2 from, Vector2 to, Color color, bool invert);
  // The four sides of a viewport rectangle.
  static void DrawRect(const Rect& viewportRect, Color color, bool invert);

  static const std::vector<Line>& Pending();
  static void Clear();
};

}  // namespace Engine
