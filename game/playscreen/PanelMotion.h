#pragma once

#include "engine/core/TweenHandle.h"
#include "engine/core/Vector3.h"

namespace Engine {
class Object;
}

// Positions and moves of the play screens' panels in world units, whether a
// panel is a world object or an interface element (whose position is its
// anchored position, one world unit being the canvas's share of the
// camera's view). Panels drop from 10 world units above their resting place
// in 0.25 s (quadratic ease-out) and leave the same way up (quadratic
// ease-in); nothing moves while the resting place is still unknown (zero).
class PanelMotion {
 public:
  static constexpr float kLift = 10.0f;
  static constexpr float kShowSeconds = 0.25f;

  static Engine::Vector3 PositionOf(const Engine::Object* object);
  static void SetPositionOf(Engine::Object* object, const Engine::Vector3& position);
  // The position moved by world units.
  static Engine::Vector3 Offset(const Engine::Object* object, const Engine::Vector3& position,
                                const Engine::Vector3& worldUnits);
  static Engine::TweenHandle MoveTo(Engine::Object* object, const Engine::Vector3& target, float duration);
  // Where an interface element's centre (or a world object) is in the world.
  static Engine::Vector3 WorldCenterOf(const Engine::Object* object);

  static void PlayShow(Engine::Object* panel, const Engine::Vector3& rest);
  static void PlayClose(Engine::Object* panel, const Engine::Vector3& rest, float animTime);
};
