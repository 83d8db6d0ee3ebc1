#pragma once

#include <string>
#include <vector>

class StaticDataMgr;

// Proves the shipped content sound before it ships, so that a designer's
// slip shows up as a line to fix and not as a level a player cannot open,
// cannot finish or sees without a name. It reads the tables as the game
// loads them and the level files as the tools write them, and changes
// nothing.
//
// Each problem is one line that names the record it is about; the lines come
// in a fixed order (level table, packs and categories, thresholds, products,
// texts, the level files, then the lengths of their solutions), so two runs
// can be compared.
class CatalogueChecker {
 public:
  // Every check below and those of CatalogueTextChecker, LevelFileChecker
  // and ShortestSolutionChecker; empty when the content is sound.
  static std::vector<std::string> Check(const StaticDataMgr& tables, const std::string& levelFolder);

  // Level ids run from 1 without gaps, and each record describes a square
  // board of 5 to 8 cells that the builder can make.
  static std::vector<std::string> CheckLevelTable(const StaticDataMgr& tables);
  // Every level lies in exactly one pack of twelve, every category covers one
  // unbroken span of ids, and level 1 opens the first category of group
  // type 1.
  static std::vector<std::string> CheckPacks(const StaticDataMgr& tables);
  // Every category but the first opens at a threshold above the one before
  // it that the stars of the categories already open can reach.
  static std::vector<std::string> CheckThresholds(const StaticDataMgr& tables);
  // Both channels sell hint items and the removal of advertisements, under
  // reference names that are unique within the channel.
  static std::vector<std::string> CheckProducts(const StaticDataMgr& tables);
};
