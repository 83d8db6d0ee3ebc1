/*
 * Converts preference entries to and from line-based text. Write escapes the separators, so one
 * raw line feed ends an entry and the first raw tab splits it. Parse is all or nothing: the first
 * fault ends it with a reason. Salvage reads the same lines but skips faulty ones and counts them.
 */
#include "engine/prefs/PrefsFileFormat.h"

#include <algorithm>
#include <charconv>

namespace Engine {

namespace {

constexpr std::string_view kHeader = "shunt-prefs 1";
constexpr std::string_view kTrailer = "end ";

void AppendEscaped(std::string& out, std::string_view text) {
  for (char c : text) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      default: out += c;
    }
  }
}

// Reverses AppendEscaped. A backslash before any other character, or at the very end, makes the
// whole text invalid rather than being kept as it is.
std::optional<std::string> Unescape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      out += text[i];
      continue;
    }
    // Steps onto the character after the backslash; the loop's own increment then moves past the
    // pair.
    if (++i == text.size()) return std::nullopt;
    switch (text[i]) {
      case '\\': out += '\\'; break;
      case 't': out += '\t'; break;
      case 'n': out += '\n'; break;
      case 'r': out += '\r'; break;
      default: return std::nullopt;
    }
  }
  return out;
}

}  // namespace

// A single entry "vol" with value "7" gives three lines: the header, vol and 7 with a tab between,
// and "end 1". The map's order makes equal entries give identical text.
std::string PrefsFileFormat::Write(const Entries& entries) {
  std::string out(kHeader);
  out += '\n';
  for (const auto& [key, value] : entries) {
    AppendEscaped(out, key);
    out += '\t';
    AppendEscaped(out, value);
    out += '\n';
  }
  out += kTrailer;
  out += std::to_string(entries.size());
  out += '\n';
  return out;
}

std::optional<PrefsFileFormat::Entries> PrefsFileFormat::Parse(std::string_view text, std::string* error) {
  // The error pointer may be null; the reason is then dropped.
  auto fail = [&](std::string why) -> std::optional<Entries> {
    if (error) *error = std::move(why);
    return std::nullopt;
  };
  Entries entries;
  size_t lineNumber = 0;
  bool ended = false;
  while (!text.empty()) {
    size_t end = text.find('\n');
    // Write ends every line with a line feed, the closing one included, so a missing one means the
    // text was cut.
    if (end == std::string_view::npos) return fail("the file ends in the middle of a line");
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end + 1);
    ++lineNumber;
    const std::string where = "line " + std::to_string(lineNumber) + ": ";
    // Tested before anything else about the line, so even a blank line after the closing one is an
    // error.
    if (ended) return fail(where + "text after the closing line");
    if (lineNumber == 1) {
      if (line != kHeader) return fail("not a preference file (no \"shunt-prefs 1\" header)");
      continue;
    }
    size_t tab = line.find('\t');
    // Every entry line has a tab, so a key that begins with "end " is no trailer.
    if (tab == std::string_view::npos && line.starts_with(kTrailer)) {
      std::string_view digits = line.substr(kTrailer.size());
      size_t count = 0;
      auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), count);
      // from_chars stops at the first character that isn't a digit, so the pointer test refuses
      // "end 3x"; ec covers a missing or too large number. With two entries read, "end 3" fails on
      // the count.
      if (ec != std::errc() || ptr != digits.data() + digits.size() || count != entries.size()) {
        return fail(where + "the closing count does not match the " + std::to_string(entries.size()) + " entries");
      }
      ended = true;
      continue;
    }
    if (tab == std::string_view::npos) return fail(where + "no tab between key and value");
    auto key = Unescape(line.substr(0, tab));
    auto value = Unescape(line.substr(tab + 1));
    if (!key || !value) return fail(where + "a bad escape sequence");
    if (!entries.emplace(std::move(*key), std::move(*value)).second) return fail(where + "a repeated key");
  }
  if (lineNumber == 0) return fail("the file is empty");
  if (!ended) return fail("the file is cut short (no closing line)");
  return entries;
}

PrefsFileFormat::Entries PrefsFileFormat::Salvage(std::string_view text, size_t* dropped) {
  Entries entries;
  size_t bad = 0;
  for (bool first = true; !text.empty(); first = false) {
    // Without a final line feed, find gives npos and min turns it into the rest of the text. For
    // "abc" the line is all 3 characters and min(4, 3) removes them, which ends the loop.
    const size_t end = std::min(text.find('\n'), text.size());
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    const size_t tab = line.find('\t');
    if (tab == std::string_view::npos) {
      // The header is excused only as the first line. A closing line is excused wherever it
      // stands, and its count isn't compared.
      if (!(first && line == kHeader) && !line.starts_with(kTrailer)) ++bad;
      continue;
    }
    auto key = Unescape(line.substr(0, tab));
    auto value = Unescape(line.substr(tab + 1));
    // emplace leaves an existing key alone, so the first value stays and the repeat is counted as
    // dropped.
    if (!key || !value || !entries.emplace(std::move(*key), std::move(*value)).second) ++bad;
  }
  if (dropped) *dropped = bad;
  return entries;
}

}  // namespace Engine
