#pragma once

#include <string>
#include <string_view>

// The texts of the reward tips: a reference word followed by a random
// number from 1 to 6 names one of six wordings, and every "[%d]" in it stands
// for the amount.
class TipText {
 public:
  // StringMgr::Get(refWord + n), n uniformly random in 1..6, with every
  // "[%d]" replaced by count in decimal.
  static std::string Random(std::string_view refWord, int count);
  // The same wording with a chosen n, for callers that need to know it.
  static std::string Numbered(std::string_view refWord, int n, int count);
  // StringMgr::Get(refName) with every "[%d]" replaced by count.
  static std::string Get(std::string_view refName, int count);
  // The text with every "[%d]" replaced by count.
  static std::string Fill(std::string text, int count);
};
