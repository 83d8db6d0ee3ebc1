#pragma once

namespace Engine {

// Keeps a free-running frame loop at the display's rate when nothing else
// does (no vsync, or a driver that ignores it), and lets a still screen
// rest. Deadlines follow the start of frames, not their end, so a frame
// that vsync already held back is not held again; a loop that fell behind
// starts over from now instead of bursting to catch up. Once a few frames in
// a row showed nothing new, frames come only a few times a second (timers
// still run, a countdown still ticks) or as soon as input arrives.
class FramePacer {
 public:
  // Still frames in a row before the loop rests: long enough that a text
  // changing once a second does not keep the loop awake, short enough that
  // a finished animation stops costing almost at once.
  static constexpr int kStillFramesBeforeRest = 6;
  // The step while resting: below the frame loop's longest step, so game
  // time keeps pace with the clock.
  static constexpr double kRestingPeriod = 1.0 / 15.0;

  explicit FramePacer(double framesPerSecond = 60.0);

  // The display's refresh rate; 0 or less (unknown) means 60.
  void SetFrameRate(double framesPerSecond);
  double Period() const { return mPeriod; }

  struct Wait {
    double seconds = 0;
    // Resting: input should end the wait early (and then Woken is called).
    bool untilInput = false;
  };
  // After a frame: how long to wait before the next. `now` is any steady
  // clock in seconds; `still` says the frame looked as the one before it.
  Wait AfterFrame(double now, bool still);
  // Input ended a rest early: the next frame runs now, at the full rate.
  void Woken(double now);

  bool IsResting() const { return mStillFrames >= kStillFramesBeforeRest; }

 private:
  double mPeriod = 1.0 / 60.0;
  double mNext = -1;
  int mStillFrames = 0;
};

}  // namespace Engine
