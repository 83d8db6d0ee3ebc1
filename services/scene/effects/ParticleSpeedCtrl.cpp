/*
 * Sets the playback speed on each system once at the start; later changes to the field have no
 * effect.
 */
#include "services/scene/effects/ParticleSpeedCtrl.h"

#include "engine/graphics/ParticleSystem.h"
#include "services/scene/effects/EffectCreator.h"

void ParticleSpeedCtrl::OnStart() {
  if (playbackSpeed == 1) return;
  for (auto* system : EffectCreator::ParticleSystemsIn(GetObject())) system->mPlaybackSpeed = playbackSpeed;
}
