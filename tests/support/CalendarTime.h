#pragma once

#include <ctime>

// A local calendar date and time as the C library holds it, for the clocks
// tests put in place of the device's.
inline std::tm CalendarTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
  std::tm time{};
  time.tm_year = year - 1900;
  time.tm_mon = month - 1;
  time.tm_mday = day;
  time.tm_hour = hour;
  time.tm_min = minute;
  time.tm_sec = second;
  return time;
}
