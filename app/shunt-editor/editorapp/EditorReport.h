#pragma once

#include <string>
#include <vector>

// The map editor's state at the end of a run, for tests and bug reports, as
// one JSON object: {"scene", "level", "name", "dirty", "calculating",
// "block_type", "red", "prompt", "board": {"rows", "cols", "codes": [...]},
// "chain": {"length", "position", "text"}, "errors": [...]}. Codes are the
// board's cell codes in row-major order; "board" is null without one.
class EditorReport {
 public:
  static std::string ToJson(const std::vector<std::string>& errors);
  // False with the reason in *error.
  static bool Write(const std::string& path, const std::vector<std::string>& errors, std::string* error);
};
