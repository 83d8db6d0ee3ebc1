/*
 * Turns a collider's local centre and size into a world box with axis-aligned faces, using the
 * object's position and scale alone; rotation plays no part.
 */
#include "engine/physics/BoxCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"

namespace Engine {

BoxCollider::Box BoxCollider::GetWorldBox() const {
  const Vector3 position = GetObject()->GetPosition();
  const Vector3 scale = GetObject()->GetWorldScale();
  const Vector3 center = position + mCenter.Scaled(scale);
  // fabs keeps min below max under a mirrored scale: size 2 at scale -3 gives half 3, not -3.
  const Vector3 half{std::fabs(mSize.x * scale.x) * 0.5f, std::fabs(mSize.y * scale.y) * 0.5f,
                     std::fabs(mSize.z * scale.z) * 0.5f};
  return {center - half, center + half};
}

bool BoxCollider::IsActive() const { return IsEnabled() && GetObject()->IsShownInHierarchy(); }

}  // namespace Engine
