/*
 * Owns a world's tweens in creation order. Killing only marks a tween; Update sweeps out the dead
 * after its walk, so a kill made by a callback doesn't shift the list under the loop.
 */
#include "engine/core/TweenManager.h"

#include <algorithm>

namespace Engine {

Tween& TweenManager::Add(Ref<Object> target, Tween::Getter get, Tween::Setter set, const Vector3& end,
                         bool relative, float duration) {
  mTweens.push_back(std::make_unique<Tween>(mNextId++, std::move(target), std::move(get), std::move(set), end,
                                            relative, duration, mClock.frameCount));
  return *mTweens.back();
}

Tween* TweenManager::Find(uint64_t id) {
  for (auto& tween : mTweens) {
    if (tween->GetId() == id && tween->IsAlive()) return tween.get();
  }
  return nullptr;
}

int TweenManager::KillAll(const Object* object) {
  int killed = 0;
  for (auto& tween : mTweens) {
    if (tween->IsAlive() && tween->GetTargetObject() == object) {
      tween->Kill();
      ++killed;
    }
  }
  return killed;
}

void TweenManager::Update() {
  // Completion actions may start tweens; those wait for the next frame.
  size_t count = mTweens.size();
  // Walked by index because a completion action may call Add, and growing the vector would
  // invalidate iterators.
  for (size_t i = 0; i < count; ++i) mTweens[i]->Advance(mClock.deltaTime, mClock.frameCount);
  std::erase_if(mTweens, [](const auto& tween) { return !tween->IsAlive(); });
}

}  // namespace Engine
