#pragma once

#include <cstdint>
#include <functional>

#include "engine/timing/Ease.h"
#include "engine/core/Ref.h"
#include "engine/core/TweenHandle.h"
#include "engine/core/Vector3.h"

namespace Engine {

class Object;

// Moves a position of an object over time. A tween starts counting in the
// frame after it is made, waits its delay, then takes the start value (so a
// position set after the tween was made is where it starts) and eases towards
// the end, landing exactly on it. An endless loop jumps back to the start
// each time it arrives. A tween dies with its object.
//
//   Tween::MoveTo(panel, rest, 0.25f).SetEase(Ease::OutQuad);
//   Tween::MoveBy(pointer, {8, 0, 0}, 1.0f).SetDelay(1.0f).SetEase(Ease::InQuad);
class Tween {
 public:
  using Getter = std::function<Vector3()>;
  using Setter = std::function<void(const Vector3&)>;

  // World position.
  static TweenHandle MoveTo(Object* object, const Vector3& target, float duration);
  static TweenHandle MoveBy(Object* object, const Vector3& amount, float duration);
  // Local position.
  static TweenHandle MoveLocalTo(Object* object, const Vector3& target, float duration);
  static TweenHandle MoveLocalBy(Object* object, const Vector3& amount, float duration);
  // Any position-like value of an object (an anchored position, a scale).
  static TweenHandle To(Object* object, Getter get, Setter set, const Vector3& end, bool relative, float duration);
  // Every tween of the object; returns how many were killed.
  static int KillAll(Object* object);

  Tween(uint64_t id, Ref<Object> target, Getter get, Setter set, const Vector3& end, bool relative,
        float duration, int64_t createdFrame);

  // One frame of dt seconds. False once the tween is over.
  bool Advance(float dt, int64_t frame);
  void Kill() { mKilled = true; }
  bool IsAlive() const { return !mKilled && mTarget; }

  uint64_t GetId() const { return mId; }
  const Object* GetTargetObject() const { return mTarget.Get(); }

  float mDelay = 0;
  Ease mEase = Ease::OutExpo;
  // 1 plays once, -1 loops for ever.
  int mLoops = 1;
  std::function<void()> mOnComplete;

 private:
  uint64_t mId;
  Ref<Object> mTarget;
  Getter mGet;
  Setter mSet;
  Vector3 mEndOrAmount;
  bool mRelative;
  float mDuration;
  int64_t mCreatedFrame;
  double mElapsed = 0;
  int mLoopsDone = 0;
  bool mStarted = false;
  bool mKilled = false;
  Vector3 mFrom;
  Vector3 mTo;
};

}  // namespace Engine
