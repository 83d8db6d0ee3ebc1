#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Color.h"

namespace Engine {

// Colour markup in interface texts: <color=#RRGGBB>…</color>,
// <color=#RRGGBBAA>, or a colour name (red, green, blue, yellow, white,
// black, orange, grey). Colours nest; other tags (<b>, <size=…>) are
// dropped so they never show as text. A "<" that does not start a tag stays.
struct TextRun {
  std::string text;
  Color color;
  friend bool operator==(const TextRun&, const TextRun&) = default;
};

class RichText {
 public:
  static std::vector<TextRun> Parse(std::string_view markup, Color baseColor);
  // Runs split at line breaks, one list per line.
  static std::vector<std::vector<TextRun>> Lines(const std::vector<TextRun>& runs);
};

}  // namespace Engine
