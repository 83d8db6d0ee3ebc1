#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <stop_token>
#include <thread>

#include "engine/core/Component.h"

namespace Helper {

// A background job: runs one routine on a worker thread and calls a finished
// callback on the main loop, in a frame after the routine returned, exactly
// once. The job lives on an object of its own named "AsyncAction", which
// destroys itself after the callback.
//
// A thread cannot be aborted from outside, so stopping is cooperative: Stop()
// and destroying the job's object ask the routine to stop (a routine given a
// std::stop_token can poll it) and make sure the finished callback never runs
// afterwards. A worker still running when the object goes is left to finish
// on its own; it only touches state it shares with the job.
class AsyncAction : public Engine::Component {
 public:
  // The completion flag shared with the worker thread.
  class TaskInfo {
   public:
    bool IsDone() const {
      std::lock_guard lock(mIsDoneLock);
      return mIsDone;
    }
    void SetIsDone(bool done) {
      std::lock_guard lock(mIsDoneLock);
      mIsDone = done;
    }

   private:
    bool mIsDone = false;
    mutable std::mutex mIsDoneLock;
  };

  static AsyncAction* Start(std::function<void()> runAction, std::function<void()> onFinishedCallback);
  static AsyncAction* Start(std::function<void(std::stop_token)> runAction,
                            std::function<void()> onFinishedCallback);

  void Stop();
  // The worker has not returned yet.
  bool IsRunning() const { return mWorkerEnded && !mWorkerEnded->load(); }

  ~AsyncAction() override;

  std::shared_ptr<TaskInfo> mTaskInfo;
  std::function<void()> mOnFinishedCallback;
  // Joined by the main loop once the worker has returned.
  std::thread mThread;

 protected:
  void OnUpdate() override;
  void OnDestroyed() override;

 private:
  void Launch(std::function<void(std::stop_token)> runAction);
  void ReleaseThread();

  std::stop_source mStopSource;
  std::shared_ptr<std::atomic<bool>> mWorkerEnded;
  bool mStopped = false;
  bool mFinished = false;
};

}  // namespace Helper
