#pragma once

#include <string_view>

// How long a text tip stays on screen: its reading time, from 2 to 7 s.
class TipStay {
 public:
  static constexpr float kMinStay = 2;
  static constexpr float kMaxStay = 7;
  static float ForText(std::string_view text);
};
