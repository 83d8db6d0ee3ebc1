#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"
#include "engine/render/Color.h"

namespace Engine {

struct Ray {
  Vector3 origin;
  Vector3 direction{0, 0, 1};
};

// An orthographic camera looking along +z from its object's position;
// `mOrthographicSize` is half the height of the view in world units. Screen
// points are pixels from the bottom-left corner with z the distance from the
// camera; viewport points are 0..1 over the screen.
class Camera : public Component {
 public:
  float mOrthographicSize = 5.0f;
  Color mBackgroundColor = Color::FromBytes(0x31, 0x2A, 0x3C);

  // The camera tagged "MainCamera", else the first shown camera; null when
  // the scene has none.
  static Camera* Main();

  Vector3 WorldToScreenPoint(const Vector3& world) const;
  Vector3 ScreenToWorldPoint(const Vector3& screen) const;
  Vector3 WorldToViewportPoint(const Vector3& world) const;
  Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
  Vector3 ScreenToViewportPoint(const Vector3& screen) const;
  Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
  Ray ScreenPointToRay(const Vector2& screen) const;

  float PixelWidth() const;
  float PixelHeight() const;
  // World units across the view.
  float ViewWidth() const;
  float ViewHeight() const { return mOrthographicSize * 2.0f; }
};

}  // namespace Engine
