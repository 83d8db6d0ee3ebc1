#pragma once

#include "engine/core/Component.h"

// Holds the particle systems below it back for a while, then starts them.
class DelayParticleEffect : public Engine::Component {
 public:
  float delayTime = 0;
  float timeLeft = 0;

 protected:
  void OnCreated() override;
  void OnStart() override;
  void OnUpdate() override;
};
