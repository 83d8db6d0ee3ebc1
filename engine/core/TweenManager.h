/*
 * Declares the owner of a world's tweens, which are configured by reference or found again by id.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/timing/FrameClock.h"
#include "engine/core/Tween.h"

namespace Engine {

class Object;

// The running tweens of one world, advanced once per frame.
class TweenManager {
 public:
  explicit TweenManager(const FrameClock& clock) : mClock(clock) {}

  Tween& Add(Ref<Object> target, Tween::Getter get, Tween::Setter set, const Vector3& end, bool relative,
             float duration);
  Tween* Find(uint64_t id);
  int KillAll(const Object* object);
  void Update();
  // Includes tweens that were killed but not yet swept out by Update.
  size_t Count() const { return mTweens.size(); }

 private:
  // The clock must outlive the manager.
  const FrameClock& mClock;
  // Held by pointer so a Tween keeps its address when the vector grows, even in the middle of its
  // own Advance.
  std::vector<std::unique_ptr<Tween>> mTweens;
  uint64_t mNextId = 1;
};

}  // namespace Engine
