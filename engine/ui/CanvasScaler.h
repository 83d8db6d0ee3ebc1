#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

namespace Engine {

// Scales a canvas with the screen: the reference resolution is laid out so
// that its width (match 0) or its height (match 1) fills the screen; values
// between blend the two in log space, so scaling up and down feel alike.
class CanvasScaler : public Component {
 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

  ScaleMode m_UiScaleMode = ScaleMode::ScaleWithScreenSize;
  Vector2 m_ReferenceResolution{640, 960};
  float m_MatchWidthOrHeight = 0;
  float m_ScaleFactor = 1;

  float ScaleFactorFor(Vector2 screen) const;
  static float ScaleWithScreenSize(Vector2 screen, Vector2 reference, float match);
};

}  // namespace Engine
