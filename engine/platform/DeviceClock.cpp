/*
 * Supplies the time, real or fixed, and converts between instants and local calendar fields. Now
 * is the one place that consults the fixed time, so LocalNow follows it as well. The conversions
 * work on the value they are given and never touch the shared state.
 */
#include "engine/platform/DeviceClock.h"

#include <cstdio>
#include <ctime>
#include <mutex>

namespace Engine {
namespace {

std::mutex gMutex;
std::optional<DeviceClock::TimePoint> gFixed;

}  // namespace

// Uses the date alone, so subtracting two results counts calendar days even across a clock change.
// 2 January 1970 gives 1, and 31 December 1969 gives -1.
long long LocalDateTime::DayNumber() const {
  using namespace std::chrono;
  const year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                            std::chrono::day(static_cast<unsigned>(day))};
  return sys_days(date).time_since_epoch().count();
}

std::string LocalDateTime::ToString() const {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", year, month, day, hour, minute, second);
  return text;
}

DeviceClock::TimePoint DeviceClock::Now() {
  {
    std::lock_guard lock(gMutex);
    if (gFixed) return *gFixed;
  }
  return std::chrono::system_clock::now();
}

void DeviceClock::SetFixed(std::optional<TimePoint> time) {
  std::lock_guard lock(gMutex);
  gFixed = time;
}

LocalDateTime DeviceClock::ToLocal(TimePoint time) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
  std::tm local{};
  localtime_r(&seconds, &local);
  // tm counts years from 1900 and months from 0: 126 and 11 become 2026 and 12.
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

DeviceClock::TimePoint DeviceClock::FromLocal(const LocalDateTime& local) {
  std::tm parts{};
  parts.tm_year = local.year - 1900;
  parts.tm_mon = local.month - 1;
  parts.tm_mday = local.day;
  parts.tm_hour = local.hour;
  parts.tm_min = local.minute;
  parts.tm_sec = local.second;
  // A negative value makes mktime work out whether summer time applies; 0 would declare standard
  // time and shift summer times by the difference.
  parts.tm_isdst = -1;
  return std::chrono::system_clock::from_time_t(std::mktime(&parts));
}

}  // namespace Engine
