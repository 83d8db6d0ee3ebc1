#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace Engine {
class Object;
}

// Shows a set of objects elsewhere in the scene while its own object is shown.
class ControlObjectActive : public Engine::Component {
 public:
  std::vector<Engine::Object*> objects;

 protected:
  void OnShown() override;
  void OnHidden() override;
};
