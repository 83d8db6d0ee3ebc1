#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"

namespace Engine {
class Image;
class Object;
}  // namespace Engine

// A full-screen fade through deep blue: the mask fades in, stays dark while
// the action runs (a scene load, typically), and fades out again. It lives
// under the keep-alive object, so one transition spans a scene load.
class ScreenSwitchBlackout : public Engine::Component {
 public:
  static ScreenSwitchBlackout* mInstance;

  // Ignored without an instance or while a transition runs.
  static void Show(float time, std::function<void()> actionWhenFinished);
  static void Stop();
  static bool IsRunning();
  // In front of the main camera, keeping its own parent.
  void ResetPosition();

  // The timings of a transition of `time` seconds.
  static float FadeTime(float time);
  static float DarkTime(float time);

  // The mask: a full-screen image on a canvas drawn over everything.
  Engine::Image* m_BlackMask = nullptr;
  // An optional prefab shown during the transition, its lifetime and delay.
  std::string m_EffectPrefab;
  float m_EffectTime = 0;
  float m_EffectDelayTime = 0;
  std::string m_SoundEffectRefName;

 protected:
  void OnCreated() override;
  void OnStart() override;
  void OnDestroyed() override;

 private:
  Engine::Routine Run(float time, std::function<void()> action);

  Engine::RoutineHandle mShowProcess;
  Engine::Ref<Engine::Object> mEffectObj;
  Engine::Subscription mSceneLoaded;
};
