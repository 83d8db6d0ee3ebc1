/*
 * Stops the particle systems at the start, counts the delay down frame by frame, then plays them
 * all together. A delay of zero or less leaves them untouched.
 */
#include "services/scene/effects/DelayParticleEffect.h"

#include "engine/core/Time.h"
#include "engine/graphics/ParticleSystem.h"
#include "services/scene/effects/EffectCreator.h"

void DelayParticleEffect::OnCreated() { timeLeft = delayTime; }

void DelayParticleEffect::OnStart() {
  if (delayTime <= 0) return;
  for (auto* system : EffectCreator::ParticleSystemsIn(GetObject())) {
    system->mPlayOnAwake = false;
    system->Stop(true);
  }
}

void DelayParticleEffect::OnUpdate() {
  // Once the count has run out this returns early, so Play is called a single time.
  if (timeLeft <= 0) return;
  timeLeft -= Engine::Time::DeltaTime();
  if (timeLeft > 0) return;
  for (auto* system : EffectCreator::ParticleSystemsIn(GetObject())) system->Play();
}
