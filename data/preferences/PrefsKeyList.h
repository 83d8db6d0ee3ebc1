#pragma once

#include <optional>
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

  // How the game reads a key's value (CryptoPrefs::GetInt and the like);
  // Bool is stored as 1 or 0.
  enum class EValueKind { Int, Long, Float, Double, Bool };
  // The kind of a known key; every key the game stores is a number.
  static std::optional<EValueKind> KindOf(std::string_view key);
  // Empty when `value` is one the game reads back as written under a key of
  // that kind: the whole text a number of the kind's range (finite for
  // Float and Double), 1 or 0 for Bool; otherwise what it should be.
  static std::string ValueProblem(EValueKind kind, std::string_view value);
};
