#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace Engine {

// A date and time of day on the device's wall clock, in its local zone.
struct LocalDateTime {
  int year = 2000;
  int month = 1;  // 1..12
  int day = 1;    // 1..31
  int hour = 0;
  int minute = 0;
  int second = 0;

  bool SameDay(const LocalDateTime& other) const {
    return year == other.year && month == other.month && day == other.day;
  }
  // Days since 1 January 1970 of the calendar date (time of day ignored).
  long long DayNumber() const;
  // "2026-12-24 07:05:09".
  std::string ToString() const;
  bool operator==(const LocalDateTime&) const = default;
};

// The device's clock: what the player has set, not a trusted time. Tests
// and scripted runs put a fixed time in its place. Safe from any thread.
class DeviceClock {
 public:
  using TimePoint = std::chrono::system_clock::time_point;

  static TimePoint Now();
  static LocalDateTime LocalNow() { return ToLocal(Now()); }
  // Null goes back to the real clock.
  static void SetFixed(std::optional<TimePoint> time);

  static LocalDateTime ToLocal(TimePoint time);
  // The instant of a local date and time (the zone's rules decide a time
  // that a clock change skipped or repeated).
  static TimePoint FromLocal(const LocalDateTime& local);
};

}  // namespace Engine
