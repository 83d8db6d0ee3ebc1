/*
 * Records a frame as a vector of commands and hashes it, so two frames can be compared without
 * drawing them. Vector order is drawing order. Clear starts a new frame, the Add methods append to
 * it, and AddSprite may turn one bordered sprite into as many as nine quads. Signature walks the
 * list by hand, so a field or command kind added later must be added there too, or its changes go
 * unnoticed.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <type_traits>

namespace Engine {

namespace {

// FNV-1a, fed field by field (never whole structs: their padding is not
// part of the picture).
class Hasher {
 public:
  // Hashes the raw bytes, so 0.0f and -0.0f give different results although they compare equal.
  template <typename T>
  void Add(const T& value) {
    static_assert(std::is_arithmetic_v<T>);
    unsigned char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    for (unsigned char b : bytes) mHash = (mHash ^ b) * 1099511628211ull;
  }
  // The length goes in first, so the end of a text cannot be confused with the start of the next
  // field.
  void Add(const std::string& text) {
    Add(text.size());
    for (char c : text) Add(c);
  }
  void Add(Color c) {
    Add(c.r), Add(c.g), Add(c.b), Add(c.a);
  }
  void Add(Rect r) {
    Add(r.x), Add(r.y), Add(r.width), Add(r.height);
  }
  uint64_t Value() const { return mHash; }

 private:
  uint64_t mHash = 14695981039346656037ull;
};

}  // namespace

uint64_t DrawList::Signature() const {
  Hasher h;
  h.Add(mBackground);
  for (const DrawCommand& command : mCommands) {
    // Keeps commands of different kinds apart even when their field bytes agree.
    h.Add(command.index());
    if (const auto* q = std::get_if<DrawQuad>(&command)) {
      // The version stands in for the pixels; 0 marks a solid quad.
      h.Add(q->texture ? q->texture->Version() : uint64_t{0});
      h.Add(q->source.x), h.Add(q->source.y), h.Add(q->source.width), h.Add(q->source.height);
      h.Add(q->target), h.Add(q->tint), h.Add(q->angleDegrees), h.Add(q->flipX), h.Add(q->flipY);
    } else if (const auto* t = std::get_if<DrawText>(&command)) {
      h.Add(t->text), h.Add(t->pixelSize), h.Add(t->color), h.Add(static_cast<int>(t->align)), h.Add(t->box);
      h.Add(t->rich), h.Add(t->wrap);
    } else if (const auto* l = std::get_if<DrawLine>(&command)) {
      h.Add(l->x0), h.Add(l->y0), h.Add(l->x1), h.Add(l->y1), h.Add(l->color), h.Add(l->invert);
    } else if (const auto* c = std::get_if<DrawClip>(&command)) {
      h.Add(c->enabled), h.Add(c->rect);
    }
  }
  return h.Value();
}

void DrawList::Clear(Color background) {
  mCommands.clear();
  mBackground = background;
}

void DrawList::AddSolid(Rect target, Color color) { mCommands.push_back(DrawQuad{nullptr, {}, target, color}); }

void DrawList::AddSprite(const Sprite& sprite, Rect target, Color tint, bool sliced, float borderScale,
                         float angleDegrees) {
  const RectInt& r = sprite.Region();
  const Sprite::Border& b = sprite.GetBorder();
  // A rotated sprite stays whole: each quad turns about its own centre, so nine pieces would come
  // apart.
  if (!sliced || b.IsZero() || angleDegrees != 0.0f) {
    mCommands.push_back(DrawQuad{sprite.GetTexture(), r, target, tint, angleDegrees});
    return;
  }
  // Source columns/rows in texture pixels (y up) and target ones on screen
  // (y down): the top border is the first screen row and the last source one.
  const int sl = static_cast<int>(b.left), sr = static_cast<int>(b.right);
  const int sb = static_cast<int>(b.bottom), st = static_cast<int>(b.top);
  const int srcX[4] = {r.x, r.x + sl, r.x + r.width - sr, r.x + r.width};
  const int srcY[4] = {r.y + r.height, r.y + r.height - st, r.y + sb, r.y};
  // Corners shrink together when the target is smaller than the borders.
  const float fit = std::min({1.0f, target.width / std::max(1.0f, (b.left + b.right) * borderScale),
                              target.height / std::max(1.0f, (b.top + b.bottom) * borderScale)});
  // With borders of 34, borderScale 1 and a target 34 wide and tall enough, fit is 34 / 68 = 0.5
  // and the corners shrink to 17.
  const float k = borderScale * fit;
  // Edges on whole pixels, so neighbouring pieces meet without a seam.
  const float dstX[4] = {std::round(target.x), std::round(target.x + b.left * k), std::round(target.xMax() - b.right * k),
                         std::round(target.xMax())};
  const float dstY[4] = {std::round(target.y), std::round(target.y + b.top * k), std::round(target.yMax() - b.bottom * k),
                         std::round(target.yMax())};
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      // srcY falls as row grows: a 96 pixel sprite with borders of 34 has 96, 62, 34, 0, so its
      // top row starts at 62.
      const RectInt src{srcX[col], srcY[row + 1], srcX[col + 1] - srcX[col], srcY[row] - srcY[row + 1]};
      const Rect dst{dstX[col], dstY[row], dstX[col + 1] - dstX[col], dstY[row + 1] - dstY[row]};
      // Zero borders or a middle squeezed to nothing leave empty pieces.
      if (src.width <= 0 || src.height <= 0 || dst.width <= 0 || dst.height <= 0) continue;
      mCommands.push_back(DrawQuad{sprite.GetTexture(), src, dst, tint});
    }
  }
}

}  // namespace Engine
