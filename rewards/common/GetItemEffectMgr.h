#pragma once

#include <any>

#include "engine/core/Component.h"

namespace Engine {
class Object;
}

// Plays the full-screen effects of hint items and stars gained, after the
// delay the event carries; a second event during an effect replaces it.
class GetItemEffectMgr : public Engine::Component {
 public:
  static constexpr float kEffectSeconds = 2.5f;

  // Scene data.
  Engine::Object* m_AddTipItemEffect = nullptr;
  Engine::Object* m_AddStarEffect = nullptr;

  void OnPlayAddTipItemEffectEvent(const std::any& param);
  void OnPlayAddStarEffectEvent(const std::any& param);
  void HideEffectObject();

  // The manager with its two effects on a new kept-alive object.
  static GetItemEffectMgr* Create();
  // The manager and its effects on an existing object.
  static GetItemEffectMgr* Install(Engine::Object* object);

 protected:
  void OnStart() override;
  void OnDestroyed() override;

 private:
  void Play(Engine::Object* effect, const std::any& param);
  Engine::Routine PlayAfter(Engine::Object* effect, float delay);
};
