/*
 * Turns colour markup into runs of evenly coloured text and splits those runs into lines. Parse
 * scans once, collecting plain characters until a colour tag closes the current run, and keeps the
 * open colours on a stack whose bottom entry is the base colour. Lines works on Parse's result, so
 * a colour may span several lines.
 */
#include "engine/render/RichText.h"

#include <array>
#include <utility>

namespace Engine {
namespace {

// Reads two digits per byte, so "A8" becomes 10 × 16 + 8 = 168. Six digits leave alpha at 255. On
// failure `out` is left untouched.
bool ParseHex(std::string_view hex, Color& out) {
  if (hex.size() != 6 && hex.size() != 8) return false;
  uint8_t bytes[4] = {0, 0, 0, 255};
  for (size_t i = 0; i < hex.size(); i += 2) {
    int value = 0;
    for (size_t j = i; j < i + 2; ++j) {
      const char c = hex[j];
      value *= 16;
      if (c >= '0' && c <= '9') value += c - '0';
      else if (c >= 'a' && c <= 'f') value += c - 'a' + 10;
      else if (c >= 'A' && c <= 'F') value += c - 'A' + 10;
      else return false;
    }
    bytes[i / 2] = static_cast<uint8_t>(value);
  }
  out = Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
  return true;
}

bool ParseColor(std::string_view value, Color& out) {
  // Quotes come off before the '#' test, so quoted hex values work as well. The size check keeps a
  // lone quote from underflowing the length.
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
  if (!value.empty() && value[0] == '#') return ParseHex(value.substr(1), out);
  static const std::array<std::pair<std::string_view, Color>, 9> kNamed{{
      {"red", {1, 0, 0, 1}},
      {"green", {0, 0.5f, 0, 1}},
      {"blue", {0, 0, 1, 1}},
      {"yellow", {1, 0.92f, 0.016f, 1}},
      {"white", {1, 1, 1, 1}},
      {"black", {0, 0, 0, 1}},
      {"orange", {1, 0.65f, 0, 1}},
      {"grey", {0.5f, 0.5f, 0.5f, 1}},
      {"gray", {0.5f, 0.5f, 0.5f, 1}},
  }};
  for (const auto& [name, color] : kNamed) {
    if (value == name) {
      out = color;
      return true;
    }
  }
  return false;
}

bool IsTagName(std::string_view tag) {
  for (std::string_view known : {"color", "/color", "b", "/b", "i", "/i", "size", "/size"}) {
    if (tag == known) return true;
  }
  return false;
}

}  // namespace

std::vector<TextRun> RichText::Parse(std::string_view markup, Color baseColor) {
  std::vector<TextRun> runs;
  std::vector<Color> stack{baseColor};
  std::string current;
  // Must run before the stack changes, since the pending text takes the colour on top at that
  // moment. Empty text yields no run.
  auto flush = [&] {
    if (!current.empty()) runs.push_back({std::move(current), stack.back()});
    current.clear();
  };
  size_t i = 0;
  while (i < markup.size()) {
    if (markup[i] == '<') {
      const size_t close = markup.find('>', i);
      if (close != std::string_view::npos) {
        const std::string_view tag = markup.substr(i + 1, close - i - 1);
        const size_t eq = tag.find('=');
        const std::string_view name = tag.substr(0, eq);
        // An unknown name falls through to the append below, so in "a < b > c" the '<' stays as
        // text and scanning resumes right after it.
        if (IsTagName(name)) {
          Color color;
          if (name == "color" && eq != std::string_view::npos && ParseColor(tag.substr(eq + 1), color)) {
            flush();
            stack.push_back(color);
          } else if (name == "/color" && stack.size() > 1) {
            flush();
            stack.pop_back();
          }
          i = close + 1;
          continue;
        }
      }
    }
    current += markup[i++];
  }
  flush();
  return runs;
}

// Starts with one line, so no runs still give one empty line. "a\n\nb" gives three lists, the
// middle one empty.
std::vector<std::vector<TextRun>> RichText::Lines(const std::vector<TextRun>& runs) {
  std::vector<std::vector<TextRun>> lines(1);
  for (const auto& run : runs) {
    size_t start = 0;
    while (true) {
      const size_t nl = run.text.find('\n', start);
      const std::string piece = run.text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
      if (!piece.empty()) lines.back().push_back({piece, run.color});
      if (nl == std::string::npos) break;
      lines.emplace_back();
      start = nl + 1;
    }
  }
  return lines;
}

}  // namespace Engine
