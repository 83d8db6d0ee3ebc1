#pragma once

#include <functional>

#include "engine/render/Color.h"
#include "engine/render/Shape.h"
#include "engine/render/Texture.h"

namespace Engine {

// Paints shapes onto a texture with source-over blending. Coordinates are
// the texture's pixels with y upwards; edges are anti-aliased over
// `softness` pixels (large values give shadows and glows).
class ShapePainter {
 public:
  using Paint = std::function<Color(float x, float y)>;

  explicit ShapePainter(Texture& target) : mTarget(target) {}

  void Fill(const Shape& shape, Color color, float softness = 1.0f);
  void Fill(const Shape& shape, const Paint& paint, float softness = 1.0f);

  // Blends from `bottom` at y0 to `top` at y1.
  static Paint VerticalGradient(float y0, Color bottom, float y1, Color top);
  // Blends from `inner` at the centre to `outer` at the radius.
  static Paint RadialGradient(float cx, float cy, float radius, Color inner, Color outer);

 private:
  Texture& mTarget;
};

}  // namespace Engine
