/*
 * Runs a job on the main loop: Start stores the slice function and the callback on a fresh object,
 * and OnUpdate then calls slices until the work ends, the job is stopped or the frame's budget is
 * spent.
 */
#include "services/events/SlicedAction.h"

#include <exception>
#include <string>

#include "engine/core/Object.h"
#include "engine/log/Log.h"

namespace Helper {

SlicedAction* SlicedAction::Start(Slice slice, std::function<void()> onFinishedCallback) {
  Engine::Object* object = Engine::Object::Create("SlicedAction");
  if (!object) return nullptr;
  SlicedAction* job = object->AddComponent<SlicedAction>();
  job->mSlice = std::move(slice);
  job->mOnFinishedCallback = std::move(onFinishedCallback);
  return job;
}

void SlicedAction::OnUpdate() {
  if (!IsRunning()) return;
  using Clock = std::chrono::steady_clock;
  const Clock::time_point start = Clock::now();
  try {
    do {
      // An empty slice function counts as finished work. The clock is read after a slice, so with
      // 4 ms slices and the 6 ms budget two run, 8 ms in all.
      mFinished = !mSlice || mSlice();
    } while (!mFinished && !mStopped && Clock::now() - start < kFrameBudget);
  } catch (const std::exception& e) {
    mStopped = true;
    Engine::Log::Error(std::string("SlicedAction routine failed: ") + e.what());
  } catch (...) {
    mStopped = true;
    Engine::Log::Error("SlicedAction routine failed: unknown exception");
  }
  if (!mFinished || mStopped) return;
  if (mOnFinishedCallback) mOnFinishedCallback();
  Engine::Object::Destroy(GetObject());
}

}  // namespace Helper
