#pragma once

#include <string_view>

namespace Engine {

// Easing curves of tweens, by the names scenes use ("OutExpo", "InQuad", …).
enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
};

// Progress along the curve for t in 0..1; 0 at 0 and exactly 1 at 1.
float EaseValue(Ease ease, float t);
const char* EaseName(Ease ease);
// The curve with that name; false (and *ease untouched) for an unknown name.
bool EaseFromName(std::string_view name, Ease* ease);

}  // namespace Engine
