#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// The text form of the preference file:
//   shunt-prefs 1
//   <key> TAB <value>          one line per entry, sorted by key
//   end <number of entries>
// Backslash, tab, line feed and carriage return inside keys and values are
// escaped (\\ \t \n \r). The closing count lets a reader tell a complete file
// from one cut short at a line boundary.
class PrefsFileFormat {
 public:
  using Entries = std::map<std::string, std::string, std::less<>>;

  static std::string Write(const Entries& entries);
  // nullopt with the reason in *error when the text is not a complete file.
  static std::optional<Entries> Parse(std::string_view text, std::string* error);
  // What a damaged text still holds: every line that reads as an entry (a
  // key, a tab, a value, whole escapes), the first of a repeated key.
  // *dropped counts the other lines, but for an intact header and closing line.
  static Entries Salvage(std::string_view text, size_t* dropped);
};

}  // namespace Engine
