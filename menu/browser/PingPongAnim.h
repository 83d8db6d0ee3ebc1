#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

namespace Engine {
class RectTransform;
}

// An idle swing of an interface element around where it rests: its anchored
// position goes `mAmplitude` canvas units either way, once per `mPeriod`
// seconds, eased in and out at the turns. Stopping puts it back at rest.
class PingPongAnim : public Engine::Component {
 public:
  Engine::Vector2 mAmplitude{12, 0};
  float mPeriod = 1.2f;

  void Play();
  void Stop();
  bool IsPlaying() const { return mPlaying; }

 protected:
  void OnCreated() override;
  void OnUpdate() override;

 private:
  Engine::RectTransform* mRect = nullptr;
  Engine::Vector2 mRest;
  float mPhase = 0;
  bool mPlaying = false;
};
