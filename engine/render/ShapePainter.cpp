/*
 * Rasterises distance shapes onto the target texture. Both Fill overloads end in one loop that
 * visits the shape's box, turns the distance at each pixel centre into coverage and blends the
 * paint's colour over what is there. Later fills therefore cover earlier ones.
 */
#include "engine/render/ShapePainter.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

Color32 Over(Color32 dst, Color src, float coverage) {
  const float sa = std::clamp(src.a * coverage, 0.0f, 1.0f);
  // Returning here also guarantees that outA is above zero for the division below.
  if (sa <= 0.0f) return dst;
  const Color d = dst.ToColor();
  const float outA = sa + d.a * (1 - sa);
  auto channel = [&](float s, float dc) { return (s * sa + dc * d.a * (1 - sa)) / outA; };
  return Color32::From({channel(src.r, d.r), channel(src.g, d.g), channel(src.b, d.b), outA});
}

}  // namespace

void ShapePainter::Fill(const Shape& shape, Color color, float softness) {
  Fill(shape, [color](float, float) { return color; }, softness);
}

void ShapePainter::Fill(const Shape& shape, const Paint& paint, float softness) {
  // Coverage divides by softness, so zero or a negative value is raised to a tiny one, giving a
  // hard edge.
  softness = std::max(softness, 0.01f);
  const float reach = softness;
  // The box is widened for the soft edge and clipped to the texture; a shape wholly outside leaves
  // an empty loop.
  const int x0 = std::max(0, static_cast<int>(std::floor(shape.bounds.x - reach)));
  const int y0 = std::max(0, static_cast<int>(std::floor(shape.bounds.y - reach)));
  const int x1 = std::min(mTarget.Width(), static_cast<int>(std::ceil(shape.bounds.xMax() + reach)));
  const int y1 = std::min(mTarget.Height(), static_cast<int>(std::ceil(shape.bounds.yMax() + reach)));
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
      // The edge itself gets half coverage. With softness 4, coverage is 1 from 2 pixels inside
      // and 0 from 2 pixels outside.
      const float coverage = std::clamp(0.5f - shape.distance(px, py) / softness, 0.0f, 1.0f);
      if (coverage <= 0.0f) continue;
      mTarget.SetPixel(x, y, Over(mTarget.GetPixel(x, y), paint(px, py), coverage));
    }
  }
}

ShapePainter::Paint ShapePainter::VerticalGradient(float y0, Color bottom, float y1, Color top) {
  return [=](float, float y) { return Color::Mix(bottom, top, (y - y0) / (y1 - y0)); };
}

ShapePainter::Paint ShapePainter::RadialGradient(float cx, float cy, float radius, Color inner, Color outer) {
  return [=](float x, float y) {
    return Color::Mix(inner, outer, std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy)) / radius);
  };
}

}  // namespace Engine
