/*
 * Runs jobs from one deque on a fixed set of threads, with the deque, mBusy and mStopping guarded
 * by mMutex. Enqueue signals mWake for a worker; the worker that finishes the last job signals
 * mIdle for WaitIdle.
 */
#include "engine/platform/ThreadPool.h"

#include <exception>
#include <string>

#include "engine/platform/Platform.h"
#include "engine/log/Log.h"

namespace Engine {

ThreadPool::ThreadPool(int threadCount) {
  if (threadCount < 1) threadCount = 1;
  for (int i = 0; i < threadCount; ++i) mWorkers.emplace_back([this] { Work(); });
}

ThreadPool::~ThreadPool() {
  {
    std::lock_guard lock(mMutex);
    mStopping = true;
  }
  mWake.notify_all();
  for (auto& worker : mWorkers) worker.join();
}

ThreadPool& ThreadPool::Shared() {
  static ThreadPool pool(Platform::Current()->ProcessorCount());
  return pool;
}

void ThreadPool::Enqueue(std::function<void()> job) {
  {
    std::lock_guard lock(mMutex);
    mJobs.push_back(std::move(job));
  }
  mWake.notify_one();
}

// Must not be called from a job: that job is itself counted in mBusy, so the wait would not end.
void ThreadPool::WaitIdle() {
  std::unique_lock lock(mMutex);
  mIdle.wait(lock, [this] { return mJobs.empty() && mBusy == 0; });
}

void ThreadPool::Work() {
  for (;;) {
    std::function<void()> job;
    {
      std::unique_lock lock(mMutex);
      mWake.wait(lock, [this] { return mStopping || !mJobs.empty(); });
      // An empty queue here means mStopping is set; while jobs remain, workers keep taking them
      // even during shutdown.
      if (mJobs.empty()) return;
      job = std::move(mJobs.front());
      mJobs.pop_front();
      // Raised under the same lock as the pop, so WaitIdle can't mistake a job just taken for an
      // idle pool.
      ++mBusy;
    }
    try {
      if (job) job();
    } catch (const std::exception& e) {
      Log::Error(std::string("Job failed: ") + e.what());
    } catch (...) {
      Log::Error("Job failed: unknown exception");
    }
    // Destroys the job's captures before it stops counting as busy, so WaitIdle returns after they
    // are released.
    job = nullptr;
    {
      std::lock_guard lock(mMutex);
      --mBusy;
      if (mJobs.empty() && mBusy == 0) mIdle.notify_all();
    }
  }
}

}  // namespace Engine
