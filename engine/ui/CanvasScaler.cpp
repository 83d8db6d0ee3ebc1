/*
 * Works out how many pixels a canvas unit covers, from a fixed factor or from the screen's size
 * against a reference.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace Engine {

float CanvasScaler::ScaleWithScreenSize(Vector2 screen, Vector2 reference, float match) {
  if (screen.x <= 0 || screen.y <= 0 || reference.x <= 0 || reference.y <= 0) return 1.0f;
  const float logW = std::log2(screen.x / reference.x);
  const float logH = std::log2(screen.y / reference.y);
  const float t = std::clamp(match, 0.0f, 1.0f);
  // Width ratio 2 and height ratio 0.5 have logs 1 and -1; match 0.5 gives exponent 0, so scale 1.
  return std::exp2(logW + (logH - logW) * t);
}

float CanvasScaler::ScaleFactorFor(Vector2 screen) const {
  if (m_UiScaleMode == ScaleMode::ConstantPixelSize) return m_ScaleFactor;
  return ScaleWithScreenSize(screen, m_ReferenceResolution, m_MatchWidthOrHeight);
}

}  // namespace Engine
