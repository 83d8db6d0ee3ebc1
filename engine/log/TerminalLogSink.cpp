/*
 * Writes entries to a stream after passing their colour markup through a single left-to-right
 * scan. The scan keeps a stack of open colours so that nested spans return to the enclosing one.
 * It is static and takes the colour choice as an argument, so other sinks can use it just to strip
 * tags.
 */
#include "engine/log/TerminalLogSink.h"

#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace Engine {
namespace {

struct NamedColour {
  const char* name;
  int r, g, b;
};

constexpr NamedColour kNamedColours[] = {
    {"red", 255, 0, 0},      {"green", 0, 200, 0},     {"blue", 80, 80, 255},
    {"yellow", 255, 235, 4}, {"orange", 255, 165, 0},  {"cyan", 0, 255, 255},
    {"magenta", 255, 0, 255}, {"white", 255, 255, 255}, {"black", 0, 0, 0},
    {"grey", 128, 128, 128}, {"gray", 128, 128, 128},  {"lime", 0, 255, 0},
};

// Takes either case; -1 marks a character that is not a hex digit.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Parses "red" or "#rrggbb[aa]" into an ANSI 24-bit foreground escape.
std::string ColourEscape(std::string_view value) {
  int r = 255, g = 255, b = 255;
  bool found = false;
  // "#ff8800" gives 15*16+15 = 255, 8*16+8 = 136 and 0. Characters after the sixth digit are
  // ignored, and a shorter "#" value goes to the name table, where it finds no match.
  if (!value.empty() && value[0] == '#' && value.size() >= 7) {
    int digits[6];
    found = true;
    for (int i = 0; i < 6; ++i) {
      digits[i] = HexDigit(value[static_cast<size_t>(i) + 1]);
      if (digits[i] < 0) found = false;
    }
    if (found) {
      r = digits[0] * 16 + digits[1];
      g = digits[2] * 16 + digits[3];
      b = digits[4] * 16 + digits[5];
    }
  } else {
    for (const auto& named : kNamedColours) {
      if (value == named.name) {
        r = named.r, g = named.g, b = named.b;
        found = true;
      }
    }
  }
  // An unknown colour gives an empty escape, so its text keeps the terminal's current look.
  if (!found) return {};
  return "\x1b[38;2;" + std::to_string(r) + ";" + std::to_string(g) + ";" + std::to_string(b) + "m";
}

}  // namespace

// Colour needs a real terminal and no NO_COLOR variable; even an empty one turns it off.
TerminalLogSink::TerminalLogSink(std::FILE* stream)
    : mStream(stream), mUseColour(isatty(fileno(stream)) != 0 && std::getenv("NO_COLOR") == nullptr) {}

void TerminalLogSink::Write(LogLevel level, std::string_view text) {
  std::string line = RenderMarkup(text, mUseColour);
  const char* prefix = level == LogLevel::Error ? "[error] " : level == LogLevel::Warning ? "[warning] " : "";
  std::fprintf(mStream, "%s%s\n", prefix, line.c_str());
  std::fflush(mStream);
}

std::string TerminalLogSink::RenderMarkup(std::string_view text, bool useColour) {
  std::string out;
  out.reserve(text.size());
  std::vector<std::string> open;  // escapes of the colour spans still open
  size_t i = 0;
  while (i < text.size()) {
    if (text.compare(i, 7, "<color=") == 0) {
      size_t close = text.find('>', i);
      // Without a closing bracket this is no tag, and its characters are copied as ordinary text.
      if (close != std::string_view::npos) {
        std::string_view value = text.substr(i + 7, close - i - 7);
        if (!value.empty() && (value.front() == '"' || value.front() == '\'')) value.remove_prefix(1);
        if (!value.empty() && (value.back() == '"' || value.back() == '\'')) value.remove_suffix(1);
        std::string escape = ColourEscape(value);
        // Pushed even when empty, so that each closing tag still removes its own opening one.
        open.push_back(escape);
        if (useColour) out += escape;
        i = close + 1;
        continue;
      }
    }
    if (text.compare(i, 8, "</color>") == 0) {
      // A closing tag with nothing open is dropped from the text as well.
      if (!open.empty()) open.pop_back();
      if (useColour) {
        // The reset ends all colour, so the enclosing span's escape must be sent again.
        out += "\x1b[0m";
        if (!open.empty()) out += open.back();
      }
      i += 8;
      continue;
    }
    out += text[i];
    ++i;
  }
  // Keeps an unclosed span from colouring what the terminal prints next.
  if (useColour && !open.empty()) out += "\x1b[0m";
  return out;
}

}  // namespace Engine
