/*
 * Converts points between world, viewport and screen space for an orthographic view and picks the
 * camera to draw with. Viewport space is the hub: the direct world and screen conversions are
 * chains of two steps through it. The pixel size is read from the screen on each call, so a resize
 * takes effect at once.
 */
#include "engine/graphics/Camera.h"

#include "engine/core/Object.h"
#include "engine/core/Screen.h"

namespace Engine {

Camera* Camera::Main() {
  Camera* first = nullptr;
  for (Camera* camera : Object::FindObjectsOfType<Camera>()) {
    if (!camera->GetObject()->IsShownInHierarchy() || !camera->IsEnabled()) continue;
    if (camera->GetObject()->GetTag() == "MainCamera") return camera;
    // Kept only as a fallback: a tagged camera later in the list still wins.
    if (!first) first = camera;
  }
  return first;
}

float Camera::PixelWidth() const { return Screen::Width(); }
float Camera::PixelHeight() const { return Screen::Height(); }

float Camera::ViewWidth() const {
  const float h = PixelHeight();
  // The width follows from the height by the screen's aspect: size 5 on 576 by 1024 pixels gives
  // 10 * 576 / 1024 = 5.625 units.
  return h > 0 ? ViewHeight() * PixelWidth() / h : 0.0f;
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
  const Vector3 eye = GetObject()->GetPosition();
  const float w = ViewWidth(), h = ViewHeight();
  // The camera's position lands on the middle, 0.5; a view without extent maps everything there
  // instead of dividing by zero.
  return {w > 0 ? (world.x - eye.x) / w + 0.5f : 0.5f, h > 0 ? (world.y - eye.y) / h + 0.5f : 0.5f, world.z - eye.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
  const Vector3 eye = GetObject()->GetPosition();
  return {eye.x + (viewport.x - 0.5f) * ViewWidth(), eye.y + (viewport.y - 0.5f) * ViewHeight(), eye.z + viewport.z};
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& screen) const {
  const float w = PixelWidth(), h = PixelHeight();
  return {w > 0 ? screen.x / w : 0, h > 0 ? screen.y / h : 0, screen.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) const {
  return {viewport.x * PixelWidth(), viewport.y * PixelHeight(), viewport.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
  return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ScreenPointToRay(const Vector2& screen) const {
  // Orthographic rays are all parallel, so only the origin depends on the point; z 0 puts it at
  // the camera's own depth.
  return {ScreenToWorldPoint({screen.x, screen.y, 0}), {0, 0, 1}};
}

}  // namespace Engine
