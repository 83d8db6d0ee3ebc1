/*
 * Works out the wait after each frame from a running deadline, mNext, and a count of still frames
 * that AfterFrame raises and Woken clears.
 */
#include "engine/core/FramePacer.h"

#include <algorithm>

namespace Engine {

FramePacer::FramePacer(double framesPerSecond) { SetFrameRate(framesPerSecond); }

void FramePacer::SetFrameRate(double framesPerSecond) {
  mPeriod = 1.0 / (framesPerSecond > 0 ? framesPerSecond : 60.0);
}

FramePacer::Wait FramePacer::AfterFrame(double now, bool still) {
  mStillFrames = still ? std::min(mStillFrames + 1, kStillFramesBeforeRest) : 0;
  const bool resting = IsResting();
  const double period = resting ? kRestingPeriod : mPeriod;
  // At 60 frames a second, a deadline of 2.000 and a now of 2.005 give 2.0167, a wait of about
  // 0.0117 seconds.
  mNext = mNext < 0 ? now + period : mNext + period;
  if (mNext < now) mNext = now;
  return {mNext - now, resting};
}

void FramePacer::Woken(double now) {
  mNext = now;
  mStillFrames = 0;
}

}  // namespace Engine
