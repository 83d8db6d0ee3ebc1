#pragma once

#include "engine/timing/Ease.h"
#include "engine/timing/TweenHandle.h"
#include "engine/core/Vector3.h"

namespace Engine {
class RectTransform;
}

// The reward panels' moves: an interface element's anchored position eased
// to a target, and the drop from 800 units above its rest and the rise back.
class PanelSlide {
 public:
  static constexpr float kOffScreen = 800.0f;
  static constexpr float kTime = 0.25f;

  static Engine::TweenHandle MoveAnchoredTo(Engine::RectTransform* rect, Engine::Vector2 target, float time,
                                            Engine::Ease ease);
  // Placed 800 units above `rest`, then down onto it with quadratic ease-out.
  static void DropIn(Engine::RectTransform* rect, Engine::Vector2 rest);
  // Up to 800 units above `rest` in `time`, quadratic ease-in.
  static void RiseOut(Engine::RectTransform* rect, Engine::Vector2 rest, float time);
};
