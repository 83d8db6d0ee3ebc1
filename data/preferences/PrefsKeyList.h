#pragma once

#include <string>
#include <string_view>
#include <vector>

class StaticDataMgr;

// The logical preference keys the game stores (PrefsKeys), for tools that
// inspect and repair a player's preferences.
class PrefsKeyList {
 public:
  // The keys that are not per item, grouped by owner.
  static const std::vector<std::string>& Fixed();
  // Fixed(), then "CurPassedLevel_" for every category of the pack table and
  // "StartCount_", "IsBest_", "BestPlayMoves_" for every level of the level
  // table, in table order.
  static std::vector<std::string> All(const StaticDataMgr& data);
  // Whether the key is a fixed key or a per-item prefix followed by a decimal id.
  static bool IsKnown(std::string_view key);
};
