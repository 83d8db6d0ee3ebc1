#pragma once

#include <deque>

#include "engine/core/Component.h"

// Tells a shake of the phone from its steady hold: a reading of the
// accelerometer well above the average of the last few fires
// "ShakePhoneEvent". On the desktop the accelerometer swings while the shake
// key is held.
class ShakePhoneEvent : public Engine::Component {
 public:
  static constexpr size_t kKeptValues = 5;

  float m_ShakeStrength = 1.5f;
  std::deque<float> mValues;

 protected:
  void OnShown() override { mValues.clear(); }
  void OnUpdate() override;
};
