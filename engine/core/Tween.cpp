/*
 * Turns a request to move an object into a Tween held by the world's TweenManager, and works out
 * the value for each frame. The static starters pass through Make, which supplies a getter and a
 * setter and returns a handle holding only an id. From then on the manager calls Advance once per
 * update, and the tween ends by arriving, by being killed or by losing its target.
 */
#include "engine/core/Tween.h"

#include "engine/timing/FrameClock.h"
#include "engine/core/Object.h"
#include "engine/core/TweenManager.h"
#include "engine/core/World.h"

namespace Engine {
namespace {

TweenHandle Make(Object* object, Tween::Getter get, Tween::Setter set, const Vector3& end, bool relative,
                 float duration) {
  if (!object) return {};
  Tween& tween = object->GetWorld().Tweens().Add(object->GetRef(), std::move(get), std::move(set), end, relative,
                                                 duration);
  return TweenHandle(tween.GetId());
}

TweenHandle MakeWorld(Object* object, const Vector3& value, bool relative, float duration) {
  // The lambdas capture a raw pointer; Advance checks the target's Ref through IsAlive before it
  // calls either of them.
  return Make(
      object, [object] { return object->GetPosition(); }, [object](const Vector3& p) { object->SetPosition(p); },
      value, relative, duration);
}

TweenHandle MakeLocal(Object* object, const Vector3& value, bool relative, float duration) {
  return Make(
      object, [object] { return object->GetLocalPosition(); },
      [object](const Vector3& p) { object->SetLocalPosition(p); }, value, relative, duration);
}

}  // namespace

TweenHandle Tween::MoveTo(Object* object, const Vector3& target, float duration) {
  return MakeWorld(object, target, false, duration);
}

TweenHandle Tween::MoveBy(Object* object, const Vector3& amount, float duration) {
  return MakeWorld(object, amount, true, duration);
}

TweenHandle Tween::MoveLocalTo(Object* object, const Vector3& target, float duration) {
  return MakeLocal(object, target, false, duration);
}

TweenHandle Tween::MoveLocalBy(Object* object, const Vector3& amount, float duration) {
  return MakeLocal(object, amount, true, duration);
}

TweenHandle Tween::To(Object* object, Getter get, Setter set, const Vector3& end, bool relative, float duration) {
  return Make(object, std::move(get), std::move(set), end, relative, duration);
}

int Tween::KillAll(Object* object) { return object ? object->GetWorld().Tweens().KillAll(object) : 0; }

Tween::Tween(uint64_t id, Ref<Object> target, Getter get, Setter set, const Vector3& end, bool relative,
             float duration, int64_t createdFrame)
    : mId(id),
      mTarget(std::move(target)),
      mGet(std::move(get)),
      mSet(std::move(set)),
      mEndOrAmount(end),
      mRelative(relative),
      mDuration(duration),
      mCreatedFrame(createdFrame) {}

bool Tween::Advance(float dt, int64_t frame) {
  if (!IsAlive()) return false;
  // A tween made in frame 10 before the tween phase is met by Update in that same frame; without
  // this test it would be charged time that passed before it existed.
  if (frame <= mCreatedFrame) return true;
  mElapsed += dt;
  if (mElapsed < mDelay - kTimeTolerance) return true;
  if (!mStarted) {
    mStarted = true;
    mFrom = mGet();
    // Resolved once for all loops: a relative amount of 8 from x = 5 ends at x = 13, and each lap
    // repeats that stretch.
    mTo = mRelative ? mFrom + mEndOrAmount : mEndOrAmount;
  }
  double played = mElapsed - mDelay;
  auto arrived = [&] { return played >= mDuration - kTimeTolerance; };
  // A loop of no length would never end.
  bool looping = mLoops < 0 || mLoopsDone + 1 < mLoops;
  // Surplus time carries into the next lap: with a duration of 1 s, 3 loops and 2.25 s played, two
  // laps are subtracted and the last one starts 0.25 s in.
  while (arrived() && looping && mDuration > 0) {
    played -= mDuration;
    mElapsed -= mDuration;
    ++mLoopsDone;
    looping = mLoops < 0 || mLoopsDone + 1 < mLoops;
  }
  if (arrived()) {
    mSet(mTo);
    // Marked dead before the callback, so the tween's handle already reports inactive there.
    mKilled = true;
    if (mOnComplete) mOnComplete();
    return false;
  }
  mSet(mFrom + (mTo - mFrom) * EaseValue(mEase, static_cast<float>(played / mDuration)));
  return true;
}

}  // namespace Engine
