#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

// Moves, scales and insets an element by how far the screen's shape lies
// between two common shapes: no effect at m_StartFromRatio, full effect at
// m_AtRatio and beyond. Applied once, when it starts.
class UIAjustForScreen : public Engine::Component {
 public:
  // Portrait width / height of common screens.
  enum class ECommonScreenRatio { R_3X4 = 0, R_2X3 = 1, R_10X16 = 2, R_9X16 = 3, R_Mi8 = 4, R_IphoneX = 5 };

  Engine::Vector3 m_LocalPosDelta;
  float m_TopDelta = 0;
  float m_BottomDelta = 0;
  float m_LeftDelta = 0;
  float m_RightDelta = 0;
  float m_ScaleValue = 1;
  ECommonScreenRatio m_StartFromRatio = ECommonScreenRatio::R_2X3;
  ECommonScreenRatio m_AtRatio = ECommonScreenRatio::R_3X4;

  // The shape's width / height, inverted on a landscape screen; 1 (and a
  // log line) for a value outside the table.
  static float GetRatioValue(ECommonScreenRatio ratio);
  // 0 at the start shape, 1 at the full-effect shape, clamped between.
  float GetEffect() const;

 protected:
  void OnStart() override;
};
