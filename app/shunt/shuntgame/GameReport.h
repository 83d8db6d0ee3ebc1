#pragma once

#include <string>
#include <vector>

// The state of a run at its end, for tests and bug reports, as one JSON
// object: {"scene", "state", "level", "code", "moves", "result", "stars", "best",
// "tip_items", "board": {"rows", "cols", "codes": [...]}, "level_icons": [...],
// "errors": [...]}. "level_icons" lists the level browser's icons on screen
// in level order, each {"level", "stars", "best", "locked"} (empty outside it).
// "code" is the puzzle code of the board played (its start); "codes" are
// the board's cell codes in row-major order; fields that do not apply are
// null.
class GameReport {
 public:
  static std::string ToJson(const std::vector<std::string>& errors);
  // False with the reason in *error.
  static bool Write(const std::string& path, const std::vector<std::string>& errors, std::string* error);
};
