/*
 * Builds shapes as pairs of a bounding box and a signed distance function, negative inside. The
 * factories make basic forms, and the operators wrap existing distance functions in new ones, so
 * shapes combine without any pixels being involved. Each closure holds its own copies of what it
 * needs, so a combined shape does not depend on the lifetime of its sources. Bounds must hold the
 * shape, because a painter may look only inside them.
 */
#include "engine/render/Shape.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {
namespace {

// Projects the point onto the line and clamps t to the segment, so beyond an end the distance is
// to that end point. When a and b coincide, t stays 0 and the distance is to a.
float SegmentDistance(float px, float py, Point2 a, Point2 b) {
  const float bx = b.x - a.x, by = b.y - a.y;
  const float len2 = bx * bx + by * by;
  float t = len2 > 0 ? ((px - a.x) * bx + (py - a.y) * by) / len2 : 0.0f;
  t = std::clamp(t, 0.0f, 1.0f);
  const float dx = px - (a.x + t * bx), dy = py - (a.y + t * by);
  return std::sqrt(dx * dx + dy * dy);
}

Rect Enclose(const Rect& a, const Rect& b) {
  const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  const float x1 = std::max(a.xMax(), b.xMax()), y1 = std::max(a.yMax(), b.yMax());
  return {x0, y0, x1 - x0, y1 - y0};
}

Rect Inflate(const Rect& r, float by) { return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by}; }

}  // namespace

Shape Shape::RoundedRect(Rect rect, float radius) {
  // The radius cannot exceed half the shorter side: a 40 × 20 rectangle with radius 15 gets 10,
  // which leaves hx = 10 and hy = 0.
  radius = std::min({radius, rect.width * 0.5f, rect.height * 0.5f});
  const float cx = rect.CenterX(), cy = rect.CenterY();
  const float hx = rect.width * 0.5f - radius, hy = rect.height * 0.5f - radius;
  return {rect, [=](float x, float y) {
            const float qx = std::abs(x - cx) - hx, qy = std::abs(y - cy) - hy;
            const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
            // The root measures outside the inner box and the min term measures inside it;
            // subtracting the radius rounds the corners. For 40 × 20 with radius 10, the middle of
            // the right edge gives 10 + 0 - 10 = 0, and the centre gives -10.
            return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - radius;
          }};
}

Shape Shape::Circle(float cx, float cy, float radius) {
  return {{cx - radius, cy - radius, 2 * radius, 2 * radius},
          [=](float x, float y) { return std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy)) - radius; }};
}

Shape Shape::Polygon(std::vector<Point2> points) {
  // Starting from the first point keeps the origin out of the box. The bounds must be finished
  // before the points are moved into the closure.
  Rect bounds{points.empty() ? 0 : points[0].x, points.empty() ? 0 : points[0].y, 0, 0};
  for (const auto& p : points) bounds = Enclose(bounds, {p.x, p.y, 0, 0});
  return {bounds, [pts = std::move(points)](float x, float y) {
            float best = 1e9f;
            bool inside = false;
            // j trails i and starts at the last point, which closes the polygon. Without points
            // the loop never runs and the distance stays 1e9, meaning outside.
            for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
              best = std::min(best, SegmentDistance(x, y, pts[j], pts[i]));
              // Each edge crossed to the right of the point flips `inside`. Comparing with > on
              // both ends counts a shared vertex consistently and skips horizontal edges, which
              // would divide by zero.
              if ((pts[i].y > y) != (pts[j].y > y) &&
                  x < (pts[j].x - pts[i].x) * (y - pts[i].y) / (pts[j].y - pts[i].y) + pts[i].x) {
                inside = !inside;
              }
            }
            return inside ? -best : best;
          }};
}

Shape Shape::Segment(Point2 a, Point2 b, float width) {
  const float r = width * 0.5f;
  Rect bounds = Enclose({a.x, a.y, 0, 0}, {b.x, b.y, 0, 0});
  return {Inflate(bounds, r), [=](float x, float y) { return SegmentDistance(x, y, a, b) - r; }};
}

Shape Shape::Arc(float cx, float cy, float radius, float width, float fromDegrees, float toDegrees) {
  constexpr float kRad = std::numbers::pi_v<float> / 180.0f;
  const float from = fromDegrees * kRad, to = toDegrees * kRad;
  const Point2 a{cx + radius * std::cos(from), cy + radius * std::sin(from)};
  const Point2 b{cx + radius * std::cos(to), cy + radius * std::sin(to)};
  const float half = width * 0.5f;
  return {Inflate({cx - radius, cy - radius, 2 * radius, 2 * radius}, half), [=](float x, float y) {
            float angle = std::atan2(y - cy, x - cx);
            while (angle < from) angle += 2 * std::numbers::pi_v<float>;
            if (angle <= to) return std::abs(std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy)) - radius) - half;
            const float da = std::sqrt((x - a.x) * (x - a.x) + (y - a.y) * (y - a.y));
            const float db = std::sqrt((x - b.x) * (x - b.x) + (y - b.y) * (y - b.y));
            // Beyond the ends, the distance to the nearer end point gives the arc round caps.
            return std::min(da, db) - half;
          }};
}

Shape Shape::Star(float cx, float cy, float outer, float inner, int points) {
  std::vector<Point2> pts;
  for (int i = 0; i < points * 2; ++i) {
    // Vertices alternate between outer and inner radius. With 5 points there are 10 vertices, 36°
    // apart, starting at 90°, which is straight up.
    const float angle = std::numbers::pi_v<float> * (0.5f + static_cast<float>(i) / static_cast<float>(points));
    const float r = i % 2 == 0 ? outer : inner;
    pts.push_back({cx + r * std::cos(angle), cy + r * std::sin(angle)});
  }
  return Polygon(std::move(pts));
}

Shape Shape::Grown(float amount) const {
  // A negative amount shrinks the shape but keeps the box, which is then merely larger than
  // needed.
  return {Inflate(bounds, std::max(amount, 0.0f)), [d = distance, amount](float x, float y) { return d(x, y) - amount; }};
}

Shape Shape::Outline(float width) const {
  // The band is centred on the edge: with width 4, a point 1 pixel inside gives 1 - 2 = -1 and is
  // painted, one 3 inside gives 1 and is not.
  return {Inflate(bounds, width * 0.5f),
          [d = distance, half = width * 0.5f](float x, float y) { return std::abs(d(x, y)) - half; }};
}

Shape Shape::Moved(float dx, float dy) const {
  return {{bounds.x + dx, bounds.y + dy, bounds.width, bounds.height},
          [d = distance, dx, dy](float x, float y) { return d(x - dx, y - dy); }};
}

Shape Shape::Union(const Shape& other) const {
  return {Enclose(bounds, other.bounds),
          [a = distance, b = other.distance](float x, float y) { return std::min(a(x, y), b(x, y)); }};
}

Shape Shape::Minus(const Shape& other) const {
  // Negating the other distance swaps its inside and outside. The result cannot leave this shape,
  // so its own box is enough; the same holds for Intersect.
  return {bounds, [a = distance, b = other.distance](float x, float y) { return std::max(a(x, y), -b(x, y)); }};
}

Shape Shape::Intersect(const Shape& other) const {
  return {bounds, [a = distance, b = other.distance](float x, float y) { return std::max(a(x, y), b(x, y)); }};
}

}  // namespace Engine
