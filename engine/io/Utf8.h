#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// UTF-8 text by characters, for the text rules that count them and the
// wrapping that breaks between them. A byte that does not start a
// well-formed sequence is one character of its own (U+FFFD when decoded), so
// a damaged text is measured and drawn, never refused.
class Utf8 {
 public:
  static std::u32string Decode(std::string_view text);
  // Each character's bytes, in order.
  static std::vector<std::string_view> Characters(std::string_view text);
};

}  // namespace Engine
