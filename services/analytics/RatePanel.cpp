#include "services/analytics/RatePanel.h"

#include "engine/core/Object.h"
#include "engine/core/Tween.h"

namespace {

const Engine::Vector3 kAbove{0, 10, 0};

}  // namespace

void RatePanel::OnShown() {
  // The first showing is when the component is created; the position it has
  // then is where the designer put it.
  if (!mPositionTaken) {
    mInitPos = GetObject()->GetPosition();
    mPositionTaken = true;
  }
  PlayShowAnimation();
}

void RatePanel::PlayShowAnimation() {
  Engine::Tween::KillAll(GetObject());
  GetObject()->SetPosition(mInitPos + kAbove);
  Engine::Tween::MoveTo(GetObject(), mInitPos, kShowTime).SetEase(Engine::Ease::OutQuad);
}

void RatePanel::PlayCloseAnimation(float animTime) {
  if (!mPositionTaken) return;
  Engine::Tween::KillAll(GetObject());
  Engine::Tween::MoveTo(GetObject(), mInitPos + kAbove, animTime).SetEase(Engine::Ease::InQuad);
}
