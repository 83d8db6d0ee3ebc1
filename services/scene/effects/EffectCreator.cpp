/*
 * Keeps a name-to-prefab map built from the scene's list and makes copies through the latest
 * created instance. The static helpers walk an object tree for particle systems and need no
 * instance, so other effect components use them too.
 */
#include "services/scene/effects/EffectCreator.h"

#include "engine/core/Object.h"
#include "engine/graphics/ParticleSystem.h"
#include "services/helpers/UIAdapter.h"

EffectCreator* EffectCreator::mInstance = nullptr;

void EffectCreator::OnCreated() {
  mInstance = this;
  BuildMap();
}

// Building again picks up entries added to the list since creation.
void EffectCreator::OnStart() { BuildMap(); }

void EffectCreator::OnDestroyed() {
  // A newer creator may already have replaced this one and must stay registered.
  if (mInstance == this) mInstance = nullptr;
}

void EffectCreator::BuildMap() {
  mEffectMap.clear();
  // If a name is listed twice, the later entry wins.
  for (const EffectConfig& config : m_Effects) mEffectMap[config.m_EffectName] = config.m_Effect;
}

Engine::Object* EffectCreator::CreateEffect(const std::string& name) {
  if (!mInstance) return nullptr;
  auto found = mInstance->mEffectMap.find(name);
  if (found == mInstance->mEffectMap.end()) return nullptr;
  return Engine::Object::Instantiate(found->second);
}

// The object's own systems come first, then each child's subtree in order; a null object gives an
// empty list.
std::vector<Engine::ParticleSystem*> EffectCreator::ParticleSystemsIn(Engine::Object* object) {
  std::vector<Engine::ParticleSystem*> found;
  if (!object) return found;
  for (Engine::ParticleSystem* system : object->GetComponents<Engine::ParticleSystem>()) found.push_back(system);
  for (size_t i = 0; i < object->GetChildCount(); ++i) {
    for (Engine::ParticleSystem* system : ParticleSystemsIn(object->GetChild(i))) found.push_back(system);
  }
  return found;
}

void EffectCreator::ScaleEffect(Engine::Object* eff, float scaleValue) {
  // Scaling multiplies the current values, so repeated calls add up: 2 and then 1.5 gives 3 times
  // the size.
  for (Engine::ParticleSystem* system : ParticleSystemsIn(eff)) {
    system->mStartSize.Scale(scaleValue);
    system->mMaxParticleSize *= scaleValue;
    for (auto& particle : system->Particles()) {
      particle.mStartSize *= scaleValue;
      particle.mSize *= scaleValue;
    }
  }
}

void EffectCreator::ScaleEffectAccordingToScreenRatio(Engine::Object* eff) {
  ScaleEffect(eff, UIAdapter::ScreenRatioChangedValue());
}
