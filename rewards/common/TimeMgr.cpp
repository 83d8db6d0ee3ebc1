/*
 * Reads the time from the Date header of a web reply and keeps it running with the frame time. A
 * routine waits for the internet and starts a worker thread, which asks again after growing delays
 * until it can Publish a time; from then on OnUpdate advances it. mTime is shared between the
 * threads under mTimeMutex, and mTimeAvailable tells whether it may be read. A worker is ended
 * through StopWorker, which has to come before a new one starts and before the object goes away.
 */
#include "rewards/common/TimeMgr.h"

#include <array>
#include <charconv>
#include <utility>
#include <vector>

#include "engine/platform/DeviceClock.h"
#include "engine/platform/Platform.h"
#include "engine/core/Time.h"
#include "engine/timing/Wait.h"
#include "engine/input/AppEvents.h"
#include "engine/log/Log.h"
#include "engine/net/HttpClient.h"
#include "rewards/NetTimeSettings.h"

TimeMgr* TimeMgr::mInstance = nullptr;
const std::string TimeMgr::DefaultUserAgent = kHttpUserAgent;

namespace {

// The pieces are views into `text`, which must outlive them. Runs of spaces give no empty pieces.
std::vector<std::string_view> SplitAtSpaces(std::string_view text) {
  std::vector<std::string_view> pieces;
  size_t begin = 0;
  while (begin < text.size()) {
    const size_t end = std::min(text.find(' ', begin), text.size());
    if (end > begin) pieces.push_back(text.substr(begin, end - begin));
    begin = end + 1;
  }
  return pieces;
}

// The whole text has to be a number: "08" gives 8, while "8a" and an empty text give nothing.
std::optional<int> Number(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// The three-letter English month names of the HTTP date format.
std::optional<unsigned> MonthNumber(std::string_view name) {
  static constexpr std::array<std::string_view, 12> kMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  for (size_t i = 0; i < kMonths.size(); ++i) {
    if (kMonths[i] == name) return static_cast<unsigned>(i + 1);
  }
  return std::nullopt;
}

}  // namespace

TimeMgr::TimeMgr(std::string endpoint) : mEndpoint(std::move(endpoint)) {
  // The wait between attempts is a replaceable function; returning false ends the worker's loop.
  mRetryWait = [this](Delay delay) { return WaitUnlessStopped(delay); };
}

TimeMgr::~TimeMgr() { StopWorker(); }

std::string TimeMgr::DefaultEndpoint() { return kTimeEndpoint; }

bool TimeMgr::IsAvailable() { return mInstance && mInstance->mTimeAvailable.load(std::memory_order_acquire); }

TimeMgr::TimePoint TimeMgr::Now() {
  // TimePoint::min() stands for "no time yet", so check IsAvailable before calculating with the
  // result.
  if (!IsAvailable()) return TimePoint::min();
  std::lock_guard lock(mInstance->mTimeMutex);
  return mInstance->mTime;
}

void TimeMgr::OnCreated() { mInstance = this; }

void TimeMgr::OnStart() {
  mInstance = this;
  mPauseChanged = Engine::AppEvents::PauseChanged().Connect([this](bool paused) {
    if (!paused) Restart();
  });
  mCheckRoutine = StartRoutine(CheckInternetAndGetTime());
}

void TimeMgr::OnUpdate() {
  if (!mTimeAvailable.load(std::memory_order_acquire)) return;
  timeElapsed += Engine::Time::DeltaTime();
  // The remainder is carried over: 0.9 s plus a frame of 0.25 s adds one second and keeps 0.15 s.
  // At most one second is added per update, so after a long frame the following updates catch up.
  if (timeElapsed > 1.0f) {
    std::lock_guard lock(mTimeMutex);
    mTime += std::chrono::seconds(1);
    timeElapsed -= 1.0f;
  }
}

void TimeMgr::OnDestroyed() {
  // Disconnected first, so that no return from the background can start another worker once this
  // one is stopped.
  mPauseChanged.Reset();
  StopWorker();
  // A newer manager may have taken the place already, and must keep it.
  if (mInstance == this) mInstance = nullptr;
}

// Back from the background the time away is unknown: read it again.
void TimeMgr::Restart() {
  MarkUnavailable();
  StopWorker();
  if (mCheckRoutine) StopRoutine(mCheckRoutine);
  mCheckRoutine = IsShown() ? StartRoutine(CheckInternetAndGetTime()) : Engine::RoutineHandle{};
}

Engine::Routine TimeMgr::CheckInternetAndGetTime() {
  // Repeated after Restart's own call, because the old worker may still have published before it
  // was joined.
  MarkUnavailable();
  if (mEndpoint.empty()) co_return;
  while (!Engine::Platform::Current()->IsInternetReachable()) co_await Engine::WaitForSeconds(2.0);
  // Assigning to a std::thread that is still joinable terminates the program. The flag is cleared
  // after the join, or the old worker could miss its stop.
  StopWorker();
  mStopRequested = false;
  mWorker = std::thread([this] { LoadInterNetTime(); });
}

// Runs on the worker thread. It ends on the first time read, on a stop, or when mRetryWait returns
// false.
void TimeMgr::LoadInterNetTime() {
  MarkUnavailable();
  for (int failures = 1; !mStopRequested; ++failures) {
    std::string error;
    const std::optional<TimePoint> time = GetNetTimeFromUrl(mEndpoint, &error);
    if (time) {
      Publish(*time);
      Engine::Log::Info("Read Time from Net:" + Engine::DeviceClock::ToLocal(*time).ToString());
      return;
    }
    // A request cut short by a stop is not logged as a failed attempt.
    if (mStopRequested) return;
    Engine::Log::Warning("Exception:" + error);
    if (!mRetryWait(RetryDelay(failures))) return;
  }
}

// Returns nothing on failure and then fills `error`, which must not be null. The request watches
// mStopRequested, so a stop can cancel it midway.
std::optional<TimeMgr::TimePoint> TimeMgr::GetNetTimeFromUrl(const std::string& hUrl, std::string* error) {
  Engine::HttpClient::Request request;
  request.url = hUrl;
  request.userAgent = DefaultUserAgent;
  request.connectTimeout = kConnectTimeout;
  request.totalTimeout = kTotalTimeout;
  request.cancel = &mStopRequested;
  const Engine::HttpClient::Response response = Engine::HttpClient::Get(request);
  // An error page's Date may come from a proxy or a misconfigured host; only
  // a reply the server meant as an answer is trusted for the time.
  const bool answered = response.ok && response.status >= 200 && response.status < 300;
  std::optional<std::string> date = answered ? response.Header("Date") : std::nullopt;
  if (!date) {
    // A request cut short because the game quits is no failure to report.
    if (!mStopRequested) Engine::Log::Warning("Unable to read Net Time");
    if (!response.ok) {
      *error = response.error;
    } else if (!answered) {
      *error = "the reply's status is " + std::to_string(response.status);
    } else {
      *error = "the reply has no Date header";
    }
    return std::nullopt;
  }
  const std::optional<TimePoint> time = ParseHttpDate(*date);
  if (!time) {
    Engine::Log::Warning("Unable to read Net Time");
    *error = "unreadable Date header: " + *date;
  }
  return time;
}

std::optional<TimeMgr::TimePoint> TimeMgr::ParseHttpDate(std::string_view text) {
  const size_t comma = text.find(',');
  if (comma == std::string_view::npos) return std::nullopt;
  std::string rest(text.substr(comma + 1));
  if (const size_t gmt = rest.find("GMT"); gmt != std::string::npos) rest.erase(gmt, 3);
  const std::vector<std::string_view> fields = SplitAtSpaces(rest);
  // The weekday before the comma is ignored, and exactly day, month, year and clock must remain. A
  // zone other than GMT leaves a fifth field and is refused.
  if (fields.size() != 4) return std::nullopt;
  const auto day = Number(fields[0]);
  const auto month = MonthNumber(fields[1]);
  const auto year = Number(fields[2]);
  const std::string_view clock = fields[3];
  // The clock counts nanoseconds in 64 bits, which holds only about 1678 to
  // 2261; a year far outside today's is a broken server anyway.
  if (!year || *year < kEarliestYear || *year > kLatestYear) return std::nullopt;
  // The length is checked before the characters, which keeps the indexes 2 and 5 within the text.
  if (!day || !month || clock.size() != 8 || clock[2] != ':' || clock[5] != ':') return std::nullopt;
  const auto hour = Number(clock.substr(0, 2)), minute = Number(clock.substr(3, 2)), second = Number(clock.substr(6, 2));
  // Second 60 is let through for leap seconds; the sum below turns 23:59:60 into midnight of the
  // next day.
  if (!hour || !minute || !second || *hour > 23 || *minute > 59 || *second > 60) return std::nullopt;
  using namespace std::chrono;
  const year_month_day date{std::chrono::year(*year), std::chrono::month(*month), std::chrono::day(static_cast<unsigned>(*day))};
  // Refuses days the month does not have, such as 30 February.
  if (!date.ok()) return std::nullopt;
  return sys_days(date) + hours(*hour) + minutes(*minute) + seconds(*second);
}

TimeMgr::Delay TimeMgr::RetryDelay(int failures) {
  Delay delay = kFirstRetryDelay;
  // Failures 1, 2 and 3 wait one, two and four times the first delay, up to the longest. Doubling
  // stops at that limit, so a large count cannot overflow.
  for (int i = 1; i < failures && delay < kLongestRetryDelay; ++i) delay *= 2;
  return std::min(delay, kLongestRetryDelay);
}

void TimeMgr::Publish(TimePoint time) {
  {
    std::lock_guard lock(mTimeMutex);
    mTime = time;
  }
  // The flag is set after the time is written; the release pairs with the acquire in IsAvailable,
  // so a reader that sees true also finds the new time.
  mTimeAvailable.store(true, std::memory_order_release);
}

bool TimeMgr::WaitUnlessStopped(Delay delay) {
  std::unique_lock lock(mStopMutex);
  // True when the full delay has passed, false on a stop. The predicate also catches a stop
  // requested before the wait began.
  return !mStopSignal.wait_for(lock, delay, [this] { return mStopRequested.load(); });
}

void TimeMgr::StopWorker() {
  if (!mWorker.joinable()) return;
  {
    std::lock_guard lock(mStopMutex);
    // Set under the mutex, or the worker could test the flag, miss the notification and sleep out
    // its whole delay. The lock is released before the join because the worker needs it to wake
    // up.
    mStopRequested = true;
  }
  mStopSignal.notify_all();
  mWorker.join();
}
