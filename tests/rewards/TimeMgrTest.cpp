#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <mutex>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "tests/rewards/LocalHttpServer.h"
#include "tests/support/ScopedEnv.h"
#include "engine/platform/DeviceClock.h"
#include "engine/core/Object.h"
#include "engine/headless/FixedPlatform.h"
#include "engine/headless/HeadlessGame.h"
#include "engine/input/AppEvents.h"
#include "engine/log/LogCapture.h"
#include "rewards/common/TimeMgr.h"

using namespace std::chrono;
using Delay = TimeMgr::Delay;

namespace {

TimeMgr::TimePoint Utc(int y, unsigned m, unsigned d, int hh, int mm, int ss) {
  return sys_days(year_month_day{year(y), month(m), day(d)}) + hours(hh) + minutes(mm) + seconds(ss);
}

// A network clock on the headless game, with a platform whose internet
// reachability the test sets.
class ClockFixture : public ::testing::Test {
 protected:
  void SetUp() override { Engine::Platform::SetCurrent(platform); }
  void TearDown() override { Engine::Platform::SetCurrent(nullptr); }

  TimeMgr* Start(const std::string& endpoint) {
    TimeMgr* clock = nullptr;
    game.BuildScene([&] { clock = Engine::Object::Create("Clock")->AddComponent<TimeMgr>(endpoint); });
    return clock;
  }

  // The worker and the server run in real time while the headless frames
  // take none: frames go on, giving the threads a moment each, until the
  // condition holds (CTest's time limit ends a test that never gets there).
  bool RunUntilReal(const std::function<bool()>& condition) {
    for (int frame = 0; frame < 64 * 600; ++frame) {
      if (game.RunUntil(condition, 1)) return true;
      std::this_thread::sleep_for(milliseconds(1));
    }
    return false;
  }

  std::shared_ptr<Engine::FixedPlatform> platform = std::make_shared<Engine::FixedPlatform>();
  Engine::HeadlessGame game{1.0f / 64.0f, {640, 960}};
};

// Collects the worker's waits and lets it go on for a number of them.
class WaitRecorder {
 public:
  explicit WaitRecorder(size_t allowed) : mAllowed(allowed) {}
  bool operator()(Delay delay) {
    std::lock_guard lock(mMutex);
    mDelays.push_back(delay);
    return mDelays.size() < mAllowed;
  }
  std::vector<Delay> Delays() const {
    std::lock_guard lock(mMutex);
    return mDelays;
  }

 private:
  size_t mAllowed;
  mutable std::mutex mMutex;
  std::vector<Delay> mDelays;
};

}  // namespace

TEST(HttpDate, EveryMonthOfTheYear) {
  const struct {
    const char* header;
    TimeMgr::TimePoint expected;
  } cases[] = {
      {"Sat, 01 Jan 2000 00:00:00 GMT", Utc(2000, 1, 1, 0, 0, 0)},
      {"Thu, 29 Feb 2024 23:59:59 GMT", Utc(2024, 2, 29, 23, 59, 59)},
      {"Sun, 31 Mar 2030 01:30:00 GMT", Utc(2030, 3, 31, 1, 30, 0)},
      {"Tue, 15 Apr 2025 12:00:00 GMT", Utc(2025, 4, 15, 12, 0, 0)},
      {"Wed, 07 May 2025 08:05:09 GMT", Utc(2025, 5, 7, 8, 5, 9)},
      {"Mon, 30 Jun 2025 18:45:30 GMT", Utc(2025, 6, 30, 18, 45, 30)},
      {"Fri, 04 Jul 2025 04:04:04 GMT", Utc(2025, 7, 4, 4, 4, 4)},
      {"Sun, 31 Aug 2025 22:10:00 GMT", Utc(2025, 8, 31, 22, 10, 0)},
      {"Tue, 09 Sep 2025 09:09:09 GMT", Utc(2025, 9, 9, 9, 9, 9)},
      {"Fri, 31 Oct 2025 16:00:01 GMT", Utc(2025, 10, 31, 16, 0, 1)},
      {"Sun, 06 Nov 1994 08:49:37 GMT", Utc(1994, 11, 6, 8, 49, 37)},
      {"Thu, 24 Dec 2026 07:00:00 GMT", Utc(2026, 12, 24, 7, 0, 0)},
      {"Thu, 01 Jan 1970 00:00:00 GMT", Utc(1970, 1, 1, 0, 0, 0)},
      {"Tue, 31 Dec 2200 23:59:59 GMT", Utc(2200, 12, 31, 23, 59, 59)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TimeMgr::ParseHttpDate(c.header), c.expected) << c.header;
  }
}

TEST(HttpDate, UnreadableDatesAreRefused) {
  for (const char* header : {"", "Sun 06 Nov 1994 08:49:37 GMT", "Sun, 06 Nvm 1994 08:49:37 GMT",
                             "Sun, 31 Nov 1994 08:49:37 GMT", "Sun, 06 Nov 1994 25:49:37 GMT", "Sun, 06 Nov 1994 GMT",
                             "Sun, 06 Nov 1994 08:49 GMT", "Sun, xx Nov 1994 08:49:37 GMT",
                             // Years the nanosecond clock cannot hold, and the edges of the window.
                             "Wed, 31 Dec 1969 23:59:59 GMT", "Fri, 01 Jan 2201 00:00:00 GMT",
                             "Mon, 01 Jan 1600 00:00:00 GMT", "Sat, 01 Jan 2262 00:00:00 GMT",
                             "Sat, 01 Jan 30000 00:00:00 GMT", "Sat, 01 Jan -3000 00:00:00 GMT"}) {
    EXPECT_FALSE(TimeMgr::ParseHttpDate(header)) << header;
  }
}

TEST(HttpDate, ShowsInTheDevicesZone) {
  const auto local = [] {
    ScopedEnv zone("TZ", "CST-8");  // eight hours east of Greenwich, no summer time
    tzset();
    return Engine::DeviceClock::ToLocal(*TimeMgr::ParseHttpDate("Wed, 31 Dec 2025 20:30:00 GMT"));
  }();
  tzset();
  EXPECT_EQ(local, (Engine::LocalDateTime{2026, 1, 1, 4, 30, 0}));
}

TEST(TimeMgrRetry, DelayDoublesFromTwoSecondsToFiveMinutes) {
  const std::vector<std::pair<int, long long>> cases{{1, 2}, {2, 4}, {3, 8}, {4, 16}, {5, 32},
                                                     {6, 64}, {7, 128}, {8, 256}, {9, 300}, {50, 300}};
  for (const auto& [failures, secondsExpected] : cases) {
    EXPECT_EQ(TimeMgr::RetryDelay(failures), seconds(secondsExpected)) << failures;
  }
}

TEST_F(ClockFixture, UnavailableWithoutAnEndpointAndSendsNothing) {
  TimeMgr* clock = Start("");
  game.RunFrames(64 * 5);
  EXPECT_FALSE(TimeMgr::IsAvailable());
  EXPECT_FALSE(clock->IsWorkerRunning());
  EXPECT_EQ(TimeMgr::Now(), TimeMgr::TimePoint::min());
}

TEST_F(ClockFixture, WaitsForTheInternetThenReadsTheDateAndTicks) {
  LocalHttpServer server(LocalHttpServer::Mode::Answer, "Thu, 24 Dec 2026 07:00:00 GMT");
  platform->internetReachable = false;
  Engine::LogCapture log;
  Start(server.Url());
  game.RunFrames(64 * 5);
  EXPECT_EQ(server.Requests(), 0);
  EXPECT_FALSE(TimeMgr::IsAvailable());

  platform->internetReachable = true;
  // The worker logs the time just after it publishes it.
  ASSERT_TRUE(RunUntilReal([&] { return TimeMgr::IsAvailable() && log.Contains("Read Time from Net:"); }));
  EXPECT_EQ(TimeMgr::Now(), Utc(2026, 12, 24, 7, 0, 0));
  const auto requests = server.RequestTexts();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_NE(requests[0].find("GET / HTTP/1.1"), std::string::npos);
  EXPECT_NE(requests[0].find("User-Agent: " + TimeMgr::DefaultUserAgent + "\r\n"), std::string::npos);

  // Once a second of game time, never more than a second a frame.
  game.RunFrames(160);
  EXPECT_EQ(TimeMgr::Now(), Utc(2026, 12, 24, 7, 0, 2));
}

TEST_F(ClockFixture, ReturningFromTheBackgroundReadsTheTimeAgain) {
  LocalHttpServer server(LocalHttpServer::Mode::Answer, "Thu, 24 Dec 2026 07:00:00 GMT");
  Start(server.Url());
  ASSERT_TRUE(RunUntilReal([] { return TimeMgr::IsAvailable(); }));
  Engine::AppEvents::ReportPause(true);
  EXPECT_TRUE(TimeMgr::IsAvailable());
  // Offline for the return, so that the new read cannot have come back yet.
  platform->internetReachable = false;
  Engine::AppEvents::ReportPause(false);
  EXPECT_FALSE(TimeMgr::IsAvailable());
  platform->internetReachable = true;
  ASSERT_TRUE(RunUntilReal([] { return TimeMgr::IsAvailable(); }));
  EXPECT_EQ(server.Requests(), 2);
}

TEST_F(ClockFixture, ARefusingServerIsRetriedAfterGrowingDelays) {
  LocalHttpServer server(LocalHttpServer::Mode::HangUp);
  Engine::LogCapture log;
  TimeMgr* clock = Start(server.Url());
  auto recorder = std::make_shared<WaitRecorder>(10);
  clock->mRetryWait = [recorder](Delay delay) { return (*recorder)(delay); };
  ASSERT_TRUE(RunUntilReal([&] { return recorder->Delays().size() == 10; }));
  clock->StopWorker();

  const std::vector<Delay> expected{seconds(2),  seconds(4),   seconds(8),   seconds(16),  seconds(32),
                                    seconds(64), seconds(128), seconds(256), seconds(300), seconds(300)};
  EXPECT_EQ(recorder->Delays(), expected);
  EXPECT_EQ(server.Requests(), 10);
  EXPECT_FALSE(TimeMgr::IsAvailable());
  EXPECT_EQ(log.Count("Unable to read Net Time"), 10u);
  EXPECT_EQ(log.Count("Exception:"), 10u);
}

// A reply without a Date is a failure, and so is the Date of an error reply:
// a proxy's or a broken host's error page carries a time of its own making.
TEST_F(ClockFixture, RepliesWithoutATrustedDateAreFailures) {
  const struct {
    const char* date;
    const char* status;
    const char* exception;
  } cases[] = {
      {"", "200 OK", "Exception:the reply has no Date header"},
      {"Thu, 24 Dec 2026 07:00:00 GMT", "503 Service Unavailable", "Exception:the reply's status is 503"},
      {"Thu, 24 Dec 2026 07:00:00 GMT", "404 Not Found", "Exception:the reply's status is 404"},
  };
  for (const auto& c : cases) {
    LocalHttpServer server(LocalHttpServer::Mode::Answer, c.date, c.status);
    Engine::LogCapture log;
    TimeMgr* clock = Start(server.Url());
    auto recorder = std::make_shared<WaitRecorder>(1);
    clock->mRetryWait = [recorder](Delay delay) { return (*recorder)(delay); };
    ASSERT_TRUE(RunUntilReal([&] { return recorder->Delays().size() == 1; }));
    clock->StopWorker();
    EXPECT_FALSE(TimeMgr::IsAvailable()) << c.status;
    EXPECT_TRUE(log.Contains("Unable to read Net Time")) << c.status;
    EXPECT_TRUE(log.Contains(c.exception)) << c.status;
  }
}

TEST_F(ClockFixture, QuittingStopsAWorkerThatIsWaitingToRetry) {
  auto server = std::make_unique<LocalHttpServer>(LocalHttpServer::Mode::HangUp);
  TimeMgr* clock = Start(server->Url());
  ASSERT_TRUE(RunUntilReal([&] { return server->Requests() == 1; }));
  // The worker now sleeps two seconds before its next try; destroying the
  // clock must wake and join it rather than wait or leave it running.
  Engine::Object::Destroy(clock->GetObject());
  game.RunFrames(1);
  EXPECT_EQ(TimeMgr::mInstance, nullptr);
  EXPECT_EQ(server->Requests(), 1);
}

// The worker writes the time, then the flag: whoever sees the flag reads
// the time that came with it, never an older one.
TEST_F(ClockFixture, TimeMgrConcurrencyFlagNeverComesBeforeItsTime) {
  for (int round = 0; round < 8; ++round) {
    const std::string date = "Thu, 0" + std::to_string(round + 1) + " Jan 2026 10:00:00 GMT";
    LocalHttpServer server(LocalHttpServer::Mode::Answer, date);
    TimeMgr* clock = Start(server.Url());
    (void)clock;
    TimeMgr::TimePoint seen{};
    ASSERT_TRUE(RunUntilReal([&] {
      if (!TimeMgr::IsAvailable()) return false;
      seen = TimeMgr::Now();
      return true;
    }));
    EXPECT_EQ(seen, Utc(2026, 1, static_cast<unsigned>(round + 1), 10, 0, 0));
  }
}
