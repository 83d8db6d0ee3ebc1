#pragma once

namespace Engine {

// An axis-aligned rectangle: position of its minimum corner and its size.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  float xMax() const { return x + width; }
  float yMax() const { return y + height; }
  float CenterX() const { return x + width * 0.5f; }
  float CenterY() const { return y + height * 0.5f; }
  bool Contains(float px, float py) const { return px >= x && px < x + width && py >= y && py < y + height; }
  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

// A rectangle of whole pixels.
struct RectInt {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  friend constexpr bool operator==(const RectInt&, const RectInt&) = default;
};

}  // namespace Engine
