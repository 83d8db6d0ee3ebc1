/*
 * Multiplies both the object's scale and its particle sizes by the factor, once at the start.
 */
#include "services/scene/effects/ScaleParticles.h"

#include "engine/core/Object.h"
#include "services/scene/effects/EffectCreator.h"

void ScaleParticles::OnStart() {
  if (scaleFactor == 1) return;
  GetObject()->SetLocalScale(GetObject()->GetLocalScale() * scaleFactor);
  EffectCreator::ScaleEffect(GetObject(), scaleFactor);
}
