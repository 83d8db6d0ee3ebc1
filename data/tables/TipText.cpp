/*
 * Looks up a numbered wording through StringMgr and puts the amount in place of each "[%d]"; an
 * unknown name gives the empty text.
 */
#include "data/tables/TipText.h"

#include <random>

#include "data/tables/StringMgr.h"

std::string TipText::Random(std::string_view refWord, int count) {
  static std::mt19937 random{std::random_device{}()};
  return Numbered(refWord, std::uniform_int_distribution<int>(1, 6)(random), count);
}

std::string TipText::Numbered(std::string_view refWord, int n, int count) {
  return Get(std::string(refWord) + std::to_string(n), count);
}

std::string TipText::Get(std::string_view refName, int count) { return Fill(StringMgr::Get(refName), count); }

std::string TipText::Fill(std::string text, int count) {
  const std::string number = std::to_string(count);
  // The search resumes behind the inserted digits, so text already replaced is not scanned again.
  for (size_t at = text.find("[%d]"); at != std::string::npos; at = text.find("[%d]", at + number.size())) {
    text.replace(at, 4, number);
  }
  return text;
}
