#pragma once

#include "engine/core/Component.h"

// Plays every particle system below it faster or slower.
class ParticleSpeedCtrl : public Engine::Component {
 public:
  float playbackSpeed = 1;

 protected:
  void OnStart() override;
};
