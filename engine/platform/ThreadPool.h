#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace Engine {

// Worker threads that run queued jobs in the order queued. A job that throws
// is logged and the worker goes on. The destructor lets the queued jobs
// finish, then joins the workers.
class ThreadPool {
 public:
  explicit ThreadPool(int threadCount);
  ~ThreadPool();
  ThreadPool(const ThreadPool&) = delete;
  ThreadPool& operator=(const ThreadPool&) = delete;

  // One worker per processor of the current platform, made on first use.
  static ThreadPool& Shared();

  void Enqueue(std::function<void()> job);
  // Blocks until every job queued so far has finished.
  void WaitIdle();
  int ThreadCount() const { return static_cast<int>(mWorkers.size()); }

 private:
  void Work();

  std::mutex mMutex;
  std::condition_variable mWake;
  std::condition_variable mIdle;
  std::deque<std::function<void()>> mJobs;
  int mBusy = 0;
  bool mStopping = false;
  std::vector<std::thread> mWorkers;
};

}  // namespace Engine
