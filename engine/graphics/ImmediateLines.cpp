#include "engine/graphics/ImmediateLines.h"

namespace Engine {
namespace {
std::vector<ImmediateLines::Line>& Buffer() {
  static std::vector<ImmediateLines::Line> lines;
  return lines;
}
}  // namespace

void ImmediateLines::DrawLine(Vector2 from, Vector2 to, Color color, bool invert) {
  Buffer().push_back({from, to, color, invert});
}

void ImmediateLines::DrawRect(const Rect& r, Color color, bool invert) {
  const Vector2 a{r.x, r.y}, b{r.xMax(), r.y}, c{r.xMax(), r.yMax()}, d{r.x, r.yMax()};
  DrawLine(a, b, color, invert);
  DrawLine(b, c, color, invert);
  DrawLine(c, d, color, invert);
  DrawLine(d, a, color, invert);
}

const std::vector<ImmediateLines::Line>& ImmediateLines::Pending() { return Buffer(); }
void ImmediateLines::Clear() { Buffer().clear(); }

}  // namespace Engine
