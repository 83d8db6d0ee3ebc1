/*
 * Finds where a ray meets collider boxes. RaycastAll filters the colliders by state and layer, has
 * Enter intersect each remaining world box, and sorts what it collected. Raycast runs that same
 * full search and keeps the front element, so it costs no less.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Object.h"
#include "engine/physics/BoxCollider.h"

namespace Engine {
namespace {

// Slab test: the ray enters the box where it has crossed the near plane of
// every axis and leaves at the first far plane.
std::optional<float> Enter(const BoxCollider::Box& box, const Vector3& o, const Vector3& d) {
  // Starting at 0 rather than minus infinity rejects boxes behind the origin, whose exit is
  // negative, and gives 0 for an origin inside.
  float tMin = 0, tMax = std::numeric_limits<float>::infinity();
  const float origin[3] = {o.x, o.y, o.z}, dir[3] = {d.x, d.y, d.z};
  const float lo[3] = {box.min.x, box.min.y, box.min.z}, hi[3] = {box.max.x, box.max.y, box.max.z};
  for (int i = 0; i < 3; ++i) {
    // A ray parallel to this pair of planes can't be divided by its direction; it misses unless
    // the origin already lies between them.
    if (std::fabs(dir[i]) < 1e-9f) {
      if (origin[i] < lo[i] || origin[i] > hi[i]) return std::nullopt;
      continue;
    }
    float t0 = (lo[i] - origin[i]) / dir[i], t1 = (hi[i] - origin[i]) / dir[i];
    // A negative direction meets the high plane first: from 6 along -1, planes 2 and 4 give 4 and
    // 2, swapped to 2 and 4.
    if (t0 > t1) std::swap(t0, t1);
    tMin = std::max(tMin, t0);
    tMax = std::min(tMax, t1);
    if (tMin > tMax) return std::nullopt;
  }
  return tMin;
}

}  // namespace

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                            uint32_t layerMask) {
  std::vector<RaycastHit> hits;
  const float length = direction.Length();
  if (length <= 0) return hits;
  // With unit length, the parameter Enter returns is a world distance and can be compared with
  // maxDistance.
  const Vector3 dir = direction * (1.0f / length);
  for (BoxCollider* collider : Object::FindObjectsOfType<BoxCollider>()) {
    const int layer = collider->GetObject()->GetLayer();
    // The range test comes before the shift, which is undefined for a negative count or one of 32
    // and up.
    if (!collider->IsActive() || layer < 0 || layer >= 32 || (layerMask & (1u << layer)) == 0) continue;
    const auto t = Enter(collider->GetWorldBox(), origin, dir);
    if (!t || *t > maxDistance) continue;
    hits.push_back({collider, collider->GetObject(), origin + dir * *t, *t});
  }
  std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  return hits;
}

std::optional<RaycastHit> Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                                           uint32_t layerMask) {
  auto hits = RaycastAll(origin, direction, maxDistance, layerMask);
  if (hits.empty()) return std::nullopt;
  return hits.front();
}

}  // namespace Engine
