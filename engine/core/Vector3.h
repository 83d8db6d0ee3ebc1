#pragma once

#include <cmath>

namespace Engine {

// A point or offset in world units (x right, y up, z away from the camera).
struct Vector3 {
  float x = 0;
  float y = 0;
  float z = 0;

  constexpr Vector3() = default;
  constexpr Vector3(float xValue, float yValue, float zValue = 0) : x(xValue), y(yValue), z(zValue) {}

  static constexpr Vector3 Zero() { return {0, 0, 0}; }
  static constexpr Vector3 One() { return {1, 1, 1}; }

  constexpr Vector3 operator+(const Vector3& o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector3 operator-(const Vector3& o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vector3& operator+=(const Vector3& o) { return *this = *this + o; }
  constexpr Vector3& operator-=(const Vector3& o) { return *this = *this - o; }
  constexpr bool operator==(const Vector3&) const = default;

  // Component-wise product and quotient, as scales combine.
  constexpr Vector3 Scaled(const Vector3& s) const { return {x * s.x, y * s.y, z * s.z}; }
  float Length() const { return std::sqrt(x * x + y * y + z * z); }
};

// A point on the screen in pixels, origin at the bottom-left corner, y up.
struct Vector2 {
  float x = 0;
  float y = 0;

  constexpr Vector2() = default;
  constexpr Vector2(float xValue, float yValue) : x(xValue), y(yValue) {}
  constexpr Vector2 operator+(const Vector2& o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2 operator-(const Vector2& o) const { return {x - o.x, y - o.y}; }
  constexpr bool operator==(const Vector2&) const = default;
};

}  // namespace Engine
