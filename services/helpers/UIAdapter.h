#pragma once

#include "engine/core/Component.h"

// Scales an element designed for the 2:3 reference screen to the real
// screen's shape, once, when it is created: a plain object by the clamped
// ratio change, a full-screen sprite until it covers the whole screen.
class UIAdapter : public Engine::Component {
 public:
  enum class EObjType { Simple = 0, FullScreenSprite = 1 };

  EObjType m_Type = EObjType::Simple;
  float m_ClampMaxValue = 2;
  float m_ClampMinValue = 0.1f;
  bool mAlreadyAdapted = false;

  // The designed width / height: 0.6666667 in portrait, 1.5 in landscape.
  static float AccrodingScreenRatio();
  // (width / height) / AccrodingScreenRatio(): 0.84375 on a 9:16 phone.
  static float ScreenRatioChangedValue();

 protected:
  void OnCreated() override;

 private:
  void AdaptSimple();
  void AdaptFullScreenSprite();
};
