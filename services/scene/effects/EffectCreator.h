#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace Engine {
class Object;
class ParticleSystem;
}  // namespace Engine

// Effects by name: the scene lists which prefab each name makes ("Win",
// "StarGlow"), and any code asks for a fresh copy.
class EffectCreator : public Engine::Component {
 public:
  struct EffectConfig {
    std::string m_EffectName;
    std::string m_Effect;  // prefab path
  };

  static EffectCreator* mInstance;

  // Scene data.
  std::vector<EffectConfig> m_Effects;
  std::map<std::string, std::string> mEffectMap;

  // A new copy of the named effect at the world's root; null without a
  // creator or for a name it does not know.
  static Engine::Object* CreateEffect(const std::string& name);
  // Multiplies the start size, the largest drawn size and the live
  // particles' sizes of every particle system in the effect.
  static void ScaleEffect(Engine::Object* eff, float scaleValue);
  static void ScaleEffectAccordingToScreenRatio(Engine::Object* eff);
  // Every particle system of the object and its descendants.
  static std::vector<Engine::ParticleSystem*> ParticleSystemsIn(Engine::Object* object);

 protected:
  void OnCreated() override;
  void OnStart() override;
  void OnDestroyed() override;

 private:
  void BuildMap();
};
