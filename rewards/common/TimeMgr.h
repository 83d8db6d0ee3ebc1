#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "engine/core/Component.h"
#include "engine/core/Subscription.h"

// A clock the player cannot set: the current time read from the "Date"
// header of a web server's reply, then kept running once a second. It is
// unavailable until a time was read, and again after the game returns from
// the background (the time away is unknown). The fetch runs on a worker
// thread, which retries a failed request after a growing delay (2 s,
// doubling, at most 5 minutes) rather than at once, so a server that is down
// is not flooded; each request has a connect and a total time limit, and the
// worker stops promptly when the component goes.
class TimeMgr : public Engine::Component {
 public:
  using TimePoint = std::chrono::system_clock::time_point;
  using Delay = std::chrono::milliseconds;

  static TimeMgr* mInstance;
  // The identification of an old desktop web browser (a build setting).
  static const std::string DefaultUserAgent;
  static constexpr Delay kFirstRetryDelay{2000};
  static constexpr Delay kLongestRetryDelay{300000};
  static constexpr Delay kConnectTimeout{5000};
  static constexpr Delay kTotalTimeout{10000};
  // The years a Date header may name.
  static constexpr int kEarliestYear = 1970;
  static constexpr int kLatestYear = 2200;

  // The endpoint is a build setting; empty keeps the clock unavailable.
  explicit TimeMgr(std::string endpoint = DefaultEndpoint());
  ~TimeMgr() override;
  static std::string DefaultEndpoint();

  static bool IsAvailable();
  // The network time when available, else the smallest time there is.
  static TimePoint Now();

  // Waits for the internet, then starts the worker.
  Engine::Routine CheckInternetAndGetTime();
  // The worker: fetches until a time was read or the component stops.
  void LoadInterNetTime();
  // One request. The result is the time of the reply's "Date" header, or
  // nullopt with `error` set (the request failed, or the reply had no
  // readable date).
  std::optional<TimePoint> GetNetTimeFromUrl(const std::string& hUrl, std::string* error);

  // An HTTP date ("Sun, 06 Nov 1994 08:49:37 GMT") as an instant.
  static std::optional<TimePoint> ParseHttpDate(std::string_view text);
  // The wait after the n-th failure in a row (n from 1).
  static Delay RetryDelay(int failures);

  // Waits between attempts; false when the worker was told to stop. Tests
  // put a recorder here.
  std::function<bool(Delay)> mRetryWait;

  // Worker control, also used when the game returns from the background.
  void StopWorker();
  bool IsWorkerRunning() const { return mWorker.joinable(); }

 protected:
  void OnCreated() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroyed() override;

 private:
  void Publish(TimePoint time);
  void MarkUnavailable() { mTimeAvailable.store(false, std::memory_order_release); }
  bool WaitUnlessStopped(Delay delay);
  void Restart();

  std::string mEndpoint;
  // Written by the worker, then the flag; the main thread reads the flag
  // first, so it never sees the flag with an older time.
  mutable std::mutex mTimeMutex;
  TimePoint mTime{};
  std::atomic<bool> mTimeAvailable{false};
  float timeElapsed = 0;

  std::thread mWorker;
  std::atomic<bool> mStopRequested{false};
  std::mutex mStopMutex;
  std::condition_variable mStopSignal;
  Engine::RoutineHandle mCheckRoutine;
  Engine::Subscription mPauseChanged;
};
