/*
 * Slides panels between their rest and a place `lift` units above it. PositionOf and SetPositionOf
 * hide the difference between interface elements and world objects, MoveTo animates through them,
 * and DropIn and RiseOut add the start, the end and the easing.
 */
#include "rewards/common/PanelSlide.h"

#include "engine/core/Object.h"
#include "engine/core/Tween.h"
#include "engine/ui/RectTransform.h"

// An interface element has no depth here: z reads as 0 and SetPositionOf drops it.
Engine::Vector3 PanelSlide::PositionOf(const Engine::Object* object) {
  if (!object) return {};
  if (const auto* rect = object->GetComponent<Engine::RectTransform>()) {
    return {rect->mAnchoredPosition.x, rect->mAnchoredPosition.y, 0};
  }
  return object->GetPosition();
}

void PanelSlide::SetPositionOf(Engine::Object* object, const Engine::Vector3& position) {
  if (!object) return;
  if (auto* rect = object->GetComponent<Engine::RectTransform>()) {
    rect->mAnchoredPosition = {position.x, position.y};
  } else {
    object->SetPosition(position);
  }
}

Engine::TweenHandle PanelSlide::MoveTo(Engine::Object* object, const Engine::Vector3& target, float duration) {
  if (object && object->GetComponent<Engine::RectTransform>()) {
    // The tween outlives this call, so its lambdas hold a reference and ask it for the object at
    // each step; both helpers accept null.
    auto ref = object->GetRef();
    return Engine::Tween::To(
        object, [ref] { return PositionOf(ref.Get()); },
        [ref](const Engine::Vector3& v) { SetPositionOf(ref.Get(), v); }, target, false, duration);
  }
  return Engine::Tween::MoveTo(object, target, duration);
}

void PanelSlide::DropIn(Engine::Object* panel, const Engine::Vector3& rest, float lift, float time) {
  if (!panel) return;
  // An earlier slide still running would go on writing the position and fight the new one.
  Engine::Tween::KillAll(panel);
  SetPositionOf(panel, rest + Engine::Vector3{0, lift, 0});
  MoveTo(panel, rest, time).SetEase(Engine::Ease::OutQuad);
}

void PanelSlide::RiseOut(Engine::Object* panel, const Engine::Vector3& rest, float lift, float time) {
  if (!panel) return;
  Engine::Tween::KillAll(panel);
  // Starts from where the panel is now, so a drop interrupted halfway turns back without a jump.
  MoveTo(panel, rest + Engine::Vector3{0, lift, 0}, time).SetEase(Engine::Ease::InQuad);
}

void PanelSlide::DropIn(Engine::RectTransform* rect, Engine::Vector2 rest) {
  if (rect) DropIn(rect->GetObject(), {rest.x, rest.y, 0}, kOffScreen, kTime);
}

void PanelSlide::RiseOut(Engine::RectTransform* rect, Engine::Vector2 rest, float time) {
  if (rect) RiseOut(rect->GetObject(), {rest.x, rest.y, 0}, kOffScreen, time);
}
