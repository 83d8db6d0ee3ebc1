#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

namespace Engine {

// A box around its object for ray casts: `mCenter` and `mSize` are in the
// object's local units and follow its world position and scale.
class BoxCollider : public Component {
 public:
  Vector3 mCenter;
  Vector3 mSize{1, 1, 1};

  struct Box {
    Vector3 min;
    Vector3 max;
  };
  Box GetWorldBox() const;
  // Enabled on a shown object.
  bool IsActive() const;
};

}  // namespace Engine
