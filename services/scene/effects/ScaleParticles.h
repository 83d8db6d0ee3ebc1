#pragma once

#include "engine/core/Component.h"

// Grows (or shrinks) an effect placed in a scene: its object and every
// particle system below it.
class ScaleParticles : public Engine::Component {
 public:
  float scaleFactor = 1;

 protected:
  void OnStart() override;
};
