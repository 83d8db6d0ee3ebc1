/*
 * Advances two offsets by speed times frame time and writes them through Apply, which is virtual
 * so that a subclass can choose the sprites.
 */
#include "services/scene/motion/UVScrollCtrl.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/graphics/SpriteRenderer.h"

namespace {

// Back into -1..1 by whole units.
float Wrap(float value) { return std::fmod(value, 1.0f); }

}  // namespace

void UVScrollCtrl::OnUpdate() {
  if (mStopped) return;
  const float dt = Engine::Time::DeltaTime();
  // The remainder keeps its sign: 1.1 becomes 0.1 and -1.1 becomes -0.1.
  mScrollX = Wrap(mScrollX + speedX * dt);
  mScrollY = Wrap(mScrollY + speedY * dt);
  Apply();
}

void UVScrollCtrl::Apply() {
  if (auto* sprite = GetComponent<Engine::SpriteRenderer>()) {
    sprite->SetMaterialFloat("_ScrollX", mScrollX);
    sprite->SetMaterialFloat("_ScrollY", mScrollY);
  }
}

void UVScrollCtrl::Stop(bool resetPos) {
  mStopped = true;
  if (resetPos) {
    mScrollX = mScrollY = 0;
    // Written here because OnUpdate returns early once stopped.
    Apply();
  }
}
