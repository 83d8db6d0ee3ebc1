#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/io/Utf8.h"

using Engine::Utf8;

// Counting and wrapping read text the same way, damaged text included.
TEST(Utf8, CharactersAndCodePointsAgreeOnEveryText) {
  const struct {
    std::string text;
    std::u32string codes;
    std::vector<std::string> characters;
  } cases[] = {
      {"", U"", {}},
      {"Go 1", U"Go 1", {"G", "o", " ", "1"}},
      {"关卡 é", U"关卡 é", {"关", "卡", " ", "é"}},
      {"\xF0\x9F\x8E\x81", U"\U0001F381", {"\xF0\x9F\x8E\x81"}},
      // A stray continuation byte, a lead byte cut short, a lead byte at the end.
      {"a\x80"
       "b",
       U"a\uFFFDb",
       {"a", "\x80", "b"}},
      {"\xE5\x85"
       "x",
       U"\uFFFD\uFFFDx",
       {"\xE5", "\x85", "x"}},
      {"ok\xE5", U"ok\uFFFD", {"o", "k", "\xE5"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Utf8::Decode(c.text), c.codes) << c.text;
    std::vector<std::string> characters;
    for (std::string_view ch : Utf8::Characters(c.text)) characters.emplace_back(ch);
    EXPECT_EQ(characters, c.characters) << c.text;
  }
}
