#pragma once

#include "engine/core/Vector3.h"
#include "engine/core/TweenHandle.h"

namespace Engine {
class Object;
class RectTransform;
}  // namespace Engine

// The panels' drop-in and rise-out, for a world object or an interface
// element alike (an element's position is its anchored position): placed
// `lift` units above its rest, then down onto it with quadratic ease-out, and
// back up with quadratic ease-in. The reward panels drop 800 canvas units in
// 0.25 s; the play screen's panels (PanelMotion) lift by world units.
class PanelSlide {
 public:
  static constexpr float kOffScreen = 800.0f;
  static constexpr float kTime = 0.25f;

  static Engine::Vector3 PositionOf(const Engine::Object* object);
  static void SetPositionOf(Engine::Object* object, const Engine::Vector3& position);
  static Engine::TweenHandle MoveTo(Engine::Object* object, const Engine::Vector3& target, float duration);

  static void DropIn(Engine::Object* panel, const Engine::Vector3& rest, float lift, float time);
  static void RiseOut(Engine::Object* panel, const Engine::Vector3& rest, float lift, float time);
  // A reward panel: 800 units above `rest` and down in 0.25 s; up in `time`.
  static void DropIn(Engine::RectTransform* rect, Engine::Vector2 rest);
  static void RiseOut(Engine::RectTransform* rect, Engine::Vector2 rest, float time);
};
