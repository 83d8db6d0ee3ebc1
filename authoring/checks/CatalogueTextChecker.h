#pragma once

#include <string>
#include <vector>

class StaticDataMgr;

// Every text the game asks the strings table for is there in English,
// simplified and traditional Chinese: the names of the group types,
// categories and packs, and the texts the game looks up by reference name,
// with the "[%d]" their callers fill in where a count goes.
class CatalogueTextChecker {
 public:
  struct RequiredText {
    std::string mRefName;
    // The caller replaces "[%d]" by a count, so every language needs one.
    bool mTakesCount = false;
  };

  // The reference names the game looks up, numbered variants spelt out.
  static const std::vector<RequiredText>& RequiredTexts();

  // One line per missing row or empty language slot.
  static std::vector<std::string> Check(const StaticDataMgr& tables);
};
