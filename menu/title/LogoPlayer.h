#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"

namespace Engine {
class Graphic;
}

// Shows the start scene's logos one after another: each fades in, holds and
// fades out, then the finishing action runs. A press, a key or a touch cuts a
// logo's hold short once it has been on screen for kSkippableAfter seconds.
class LogoPlayer : public Engine::Component {
 public:
  static LogoPlayer* mInstance;
  static constexpr double kSkippableAfter = 1.0;

  // Plays every logo, then calls finishAction; nothing without a logo player.
  static void Play(std::function<void()> finishAction);

  // The fade and hold times for a logo budget of `timeOfEachLogo` seconds.
  static float FadeTime(float timeOfEachLogo);
  static float HoldTime(float timeOfEachLogo);

  std::vector<Engine::Graphic*> m_LogoList;
  float m_TimeOfEachLogo = 2;

 protected:
  void OnCreated() override;
  void OnStart() override;
  void OnDestroyed() override;

 private:
  // Frame steps summed as floats land a hair short of the hold.
  static constexpr double kHoldTolerance = 1e-4;
  Engine::Routine PlayLogos(std::function<void()> finishAction);
};
