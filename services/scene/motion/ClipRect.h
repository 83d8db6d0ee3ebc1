#pragma once

#include "engine/core/Component.h"

namespace Engine {
class Object;
}

// A screen rectangle (its own interface element or sprite, invisible itself)
// that the sprites under clipRootObj are cut to.
class ClipRect : public Engine::Component {
 public:
  // Scene data.
  Engine::Object* clipRootObj = nullptr;
  bool disableUpdateFromStart = false;

  void UpdateClipRect();

 protected:
  void OnStart() override;
};
