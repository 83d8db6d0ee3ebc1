#pragma once

#include <functional>
#include <vector>

#include "engine/render/Rect.h"

namespace Engine {

struct Point2 {
  float x = 0;
  float y = 0;
};

// A 2D shape as a signed distance in pixels (negative inside) with the box
// that holds it. Painting from distances gives anti-aliased edges and makes
// outlines, glows and cut-outs one-liners.
struct Shape {
  Rect bounds;
  std::function<float(float, float)> distance;

  static Shape RoundedRect(Rect rect, float radius);
  static Shape Circle(float cx, float cy, float radius);
  // A closed polygon, either winding; even-odd filled.
  static Shape Polygon(std::vector<Point2> points);
  // A line with round caps.
  static Shape Segment(Point2 a, Point2 b, float width);
  // An arc of a ring between two angles in degrees (counter-clockwise from +x).
  static Shape Arc(float cx, float cy, float radius, float width, float fromDegrees, float toDegrees);
  // A star with `points` tips, the first pointing up.
  static Shape Star(float cx, float cy, float outer, float inner, int points);

  Shape Grown(float amount) const;
  Shape Outline(float width) const;
  Shape Moved(float dx, float dy) const;
  Shape Union(const Shape& other) const;
  Shape Minus(const Shape& other) const;
  Shape Intersect(const Shape& other) const;
};

}  // namespace Engine
