#pragma once

#include <functional>
#include <utility>

#include "engine/timing/Routine.h"

namespace Engine {

// What a routine waits for. A routine never wakes in the frame it started
// waiting, except for the end of that same frame:
// - Seconds(s): wakes in the first frame at which s seconds of game time have
//   passed since the wait began (s <= 0 means the next frame);
// - NextFrame(): wakes in the next frame;
// - EndOfFrame(): wakes after this frame is drawn (the next frame's end when
//   the wait begins after this frame's draw);
// - Until(condition): goes on at once when the condition already holds,
//   otherwise wakes in the first later frame in which it holds.
// Normal wake-ups happen after the every-frame calls; see World for the loop.
class Wait {
 public:
  enum class Kind { Seconds, NextFrame, EndOfFrame, Until };

  static Wait Seconds(double seconds) { return Wait(Kind::Seconds, seconds, {}); }
  static Wait NextFrame() { return Wait(Kind::NextFrame, 0, {}); }
  static Wait EndOfFrame() { return Wait(Kind::EndOfFrame, 0, {}); }
  static Wait Until(std::function<bool()> condition) { return Wait(Kind::Until, 0, std::move(condition)); }

  Kind GetKind() const { return mKind; }
  double GetSeconds() const { return mSeconds; }
  const std::function<bool()>& GetCondition() const { return mCondition; }

  bool await_ready() const { return mKind == Kind::Until && (!mCondition || mCondition()); }
  void await_suspend(Routine::Handle waiting);
  void await_resume() const noexcept {}

 private:
  Wait(Kind kind, double seconds, std::function<bool()> condition)
      : mKind(kind), mSeconds(seconds), mCondition(std::move(condition)) {}

  Kind mKind;
  double mSeconds;
  std::function<bool()> mCondition;
};

inline Wait WaitForSeconds(double seconds) { return Wait::Seconds(seconds); }
inline Wait WaitForNextFrame() { return Wait::NextFrame(); }
inline Wait WaitForEndOfFrame() { return Wait::EndOfFrame(); }
inline Wait WaitUntil(std::function<bool()> condition) { return Wait::Until(std::move(condition)); }

}  // namespace Engine
