#pragma once

#include <chrono>
#include <functional>

#include "engine/core/Component.h"

namespace Helper {

// A long job for a build without threads: the main loop runs it a slice at a
// time, as many slices each frame as fit in a share of the frame, so the
// browser gets its frame back and the screen keeps moving. At least one slice
// runs every frame, however long it takes: a slice is the job's own unit of
// work and cannot be cut short from here.
//
// The job's slice answers true once the work is done; the finished callback
// then runs in that frame, exactly once, and the job's object (named
// "SlicedAction") destroys itself. Stop() and destroying the object end the
// job between two slices without the callback. A slice that throws is logged
// and ends the job, also without the callback.
class SlicedAction : public Engine::Component {
 public:
  using Slice = std::function<bool()>;

  // The share of a 60 Hz frame the slices may take, with the game's own
  // frame and the browser's drawing in the rest.
  static constexpr std::chrono::microseconds kFrameBudget{6000};

  static SlicedAction* Start(Slice slice, std::function<void()> onFinishedCallback);

  void Stop() { mStopped = true; }
  bool IsRunning() const { return !mStopped && !mFinished; }

 protected:
  void OnUpdate() override;
  void OnDestroyed() override { mStopped = true; }

 private:
  Slice mSlice;
  std::function<void()> mOnFinishedCallback;
  bool mStopped = false;
  bool mFinished = false;
};

}  // namespace Helper
