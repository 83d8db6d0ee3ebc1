#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/physics/Layers.h"

namespace Engine {

class BoxCollider;
class Object;

struct RaycastHit {
  BoxCollider* collider = nullptr;
  Object* object = nullptr;
  Vector3 point;
  float distance = 0;
};

// Ray casts against the box colliders of the current world. A ray that
// starts inside a box hits it at distance 0.
class Physics {
 public:
  // Every hit within maxDistance on the layers of the mask, nearest first.
  static std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                            uint32_t layerMask = Layers::kAll);
  static std::optional<RaycastHit> Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                                           uint32_t layerMask = Layers::kAll);
};

}  // namespace Engine
