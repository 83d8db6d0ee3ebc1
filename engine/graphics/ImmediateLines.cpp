#include "engine/graphics/ImmediateLines.h"

#include "engine/core/World.h"

namespace Engine {
namespace {

struct Buffer {
  std::vector<ImmediateLines::Line> lines;
  int64_t frame = -1;
};

// Lines belong to the frame they were drawn in: a backend that never draws
// them (headless without pictures) must not collect them for ever.
int64_t CurrentFrame() {
  const World* world = World::Current();
  return world ? world->Clock().frameCount : 0;
}

Buffer& Lines() {
  static Buffer buffer;
  if (buffer.frame != CurrentFrame()) {
    buffer.lines.clear();
    buffer.frame = CurrentFrame();
  }
  return buffer;
}

}  // namespace

void ImmediateLines::DrawLine(Vector2 from, Vector2 to, Color color, bool invert) {
  Lines().lines.push_back({from, to, color, invert});
}

void ImmediateLines::DrawRect(const Rect& r, Color color, bool invert) {
  const Vector2 a{r.x, r.y}, b{r.xMax(), r.y}, c{r.xMax(), r.yMax()}, d{r.x, r.yMax()};
  DrawLine(a, b, color, invert);
  DrawLine(b, c, color, invert);
  DrawLine(c, d, color, invert);
  DrawLine(d, a, color, invert);
}

const std::vector<ImmediateLines::Line>& ImmediateLines::Pending() { return Lines().lines; }
void ImmediateLines::Clear() { Lines().lines.clear(); }

}  // namespace Engine
