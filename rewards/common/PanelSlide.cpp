#include "rewards/common/PanelSlide.h"

#include "engine/core/Object.h"
#include "engine/timing/Tween.h"
#include "engine/ui/RectTransform.h"

Engine::TweenHandle PanelSlide::MoveAnchoredTo(Engine::RectTransform* rect, Engine::Vector2 target, float time,
                                               Engine::Ease ease) {
  return Engine::Tween::To(
             rect->GetObject(),
             [rect] { return Engine::Vector3{rect->mAnchoredPosition.x, rect->mAnchoredPosition.y, 0}; },
             [rect](const Engine::Vector3& v) { rect->mAnchoredPosition = {v.x, v.y}; }, {target.x, target.y, 0},
             false, time)
      .SetEase(ease);
}

void PanelSlide::DropIn(Engine::RectTransform* rect, Engine::Vector2 rest) {
  if (!rect) return;
  Engine::Tween::KillAll(rect->GetObject());
  rect->mAnchoredPosition = {rest.x, rest.y + kOffScreen};
  MoveAnchoredTo(rect, rest, kTime, Engine::Ease::OutQuad);
}

void PanelSlide::RiseOut(Engine::RectTransform* rect, Engine::Vector2 rest, float time) {
  if (!rect) return;
  Engine::Tween::KillAll(rect->GetObject());
  MoveAnchoredTo(rect, {rest.x, rest.y + kOffScreen}, time, Engine::Ease::InQuad);
}
