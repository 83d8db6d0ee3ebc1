/*
 * Turns floating-point numbers into text and back through two private templates, Shortest and
 * Read, which each build defines in its own way under the same signatures. The public overloads
 * only choose the type and the digit limit.
 */
#include "engine/io/NumberText.h"

#ifdef __EMSCRIPTEN__
#include <cstdio>
#include <cstdlib>
#else
#include <charconv>
#include <system_error>
#endif

namespace Engine {

namespace {

#ifdef __EMSCRIPTEN__

// The fewest significant digits that read back to the same number.
template <typename Number>
std::string Shortest(Number value, int maxDigits) {
  char buffer[64];
  // Precision grows until the text reads back equal: 0.1 stops at one digit, while a number that
  // needs them all runs to maxDigits.
  for (int digits = 1; digits <= maxDigits; ++digits) {
    std::snprintf(buffer, sizeof buffer, "%.*g", digits, static_cast<double>(value));
    if (static_cast<Number>(std::strtod(buffer, nullptr)) == value) break;
  }
  return buffer;
}

template <typename Number>
bool Read(std::string_view text, Number* value) {
  // strtod stops at the first character it cannot take, and needs an end.
  const std::string whole(text);
  // strtod would skip a leading space and accept a plus sign; from_chars takes neither, so they
  // are refused here.
  if (whole.empty() || whole.front() == ' ' || whole.front() == '+') return false;
  char* end = nullptr;
  const double read = std::strtod(whole.c_str(), &end);
  if (end != whole.c_str() + whole.size()) return false;
  *value = static_cast<Number>(read);
  return true;
}

#else

template <typename Number>
std::string Shortest(Number value, int) {
  char buffer[64];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, ec == std::errc() ? end : buffer);
}

template <typename Number>
bool Read(std::string_view text, Number* value) {
  // A local takes the result, so *value changes only after the whole text has passed; "1.5x" stops
  // before the end and fails.
  Number read{};
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), read);
  if (ec != std::errc() || end != text.data() + text.size()) return false;
  *value = read;
  return true;
}

#endif

}  // namespace

// 17 digits are enough to restore any double, and 9 any float.
std::string NumberText::Format(double value) { return Shortest(value, 17); }
std::string NumberText::Format(float value) { return Shortest(value, 9); }
bool NumberText::Parse(std::string_view text, double* value) { return Read(text, value); }
bool NumberText::Parse(std::string_view text, float* value) { return Read(text, value); }

}  // namespace Engine
