#pragma once

#include <string>
#include <string_view>

namespace Engine {

// Floating-point numbers as text and back, the same in every build: the
// shortest text that reads back to the same number, and a reading that takes
// the whole text or nothing, in no locale. The C++ library of the browser
// build has no floating-point to_chars and from_chars, so there the C
// library's conversions (in the "C" locale the program never leaves) stand in.
class NumberText {
 public:
  static std::string Format(double value);
  static std::string Format(float value);
  // False, leaving *value alone, unless the whole text is one number.
  static bool Parse(std::string_view text, double* value);
  static bool Parse(std::string_view text, float* value);
};

}  // namespace Engine
