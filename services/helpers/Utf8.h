#pragma once

#include <string>
#include <string_view>

// UTF-8 to code points, for the text rules that count characters. A byte
// that does not start a well-formed sequence counts as one character
// (U+FFFD), so a damaged text is measured, never refused.
class Utf8 {
 public:
  static std::u32string Decode(std::string_view text);
};
