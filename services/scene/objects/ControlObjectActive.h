#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class Object;
}

// Shows a set of objects elsewhere in the scene while its own object is shown.
// The objects are held weakly: when a scene goes, they may be freed before
// the controller hears that it is hidden.
class ControlObjectActive : public Engine::Component {
 public:
  std::vector<Engine::Ref<Engine::Object>> objects;

 protected:
  void OnShown() override;
  void OnHidden() override;
};
