/*
 * Looks the id up in the current world's TweenManager on each call, so a handle owns nothing and a
 * finished tween turns calls into no-ops. Ids restart at 1 in each world, so use a handle only
 * while the world that made it is current.
 */
#include "engine/core/TweenHandle.h"

#include "engine/core/Tween.h"
#include "engine/core/TweenManager.h"
#include "engine/core/World.h"

namespace Engine {

Tween* TweenHandle::Find() const {
  World* world = World::Current();
  // Id 0 marks an empty handle and is turned away without a search.
  return world && mId ? world->Tweens().Find(mId) : nullptr;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
  if (Tween* tween = Find()) tween->mDelay = seconds;
  return *this;
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
  if (Tween* tween = Find()) tween->mEase = ease;
  return *this;
}

TweenHandle& TweenHandle::SetLoops(int loops) {
  if (Tween* tween = Find()) tween->mLoops = loops;
  return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> action) {
  if (Tween* tween = Find()) tween->mOnComplete = std::move(action);
  return *this;
}

void TweenHandle::Kill() {
  if (Tween* tween = Find()) tween->Kill();
}

bool TweenHandle::IsActive() const {
  Tween* tween = Find();
  return tween && tween->IsAlive();
}

}  // namespace Engine
