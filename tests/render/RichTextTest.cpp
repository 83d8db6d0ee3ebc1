/*
 * Checks how markup becomes runs of text with one colour each, and how Lines then regroups those
 * runs by line.
 */
#include <gtest/gtest.h>

#include "engine/render/RichText.h"

using namespace Engine;

TEST(RichText, ColourTagsSplitRunsNestAndOtherTagsVanish) {
  const Color base = Color::White();
  const Color red = Color::FromBytes(255, 0, 0);
  const Color gold = Color::FromBytes(0xFF, 0xC8, 0x2E, 0x80);
  struct Case {
    const char* markup;
    std::vector<TextRun> runs;
  };
  // A closing tag brings back the colour around it, so "z" is red again after the gold "y".
  // Dropped tags leave no seam: "bold" and " big" join into one run. An unknown colour keeps the
  // current one, and a lone "<" stays text.
  const std::vector<Case> cases{
      {"plain", {{"plain", base}}},
      {"a <color=#ff0000>b</color> c", {{"a ", base}, {"b", red}, {" c", base}}},
      {"<color=red>x<color=#FFC82E80>y</color>z</color>", {{"x", {1, 0, 0, 1}}, {"y", gold}, {"z", {1, 0, 0, 1}}}},
      {"<b>bold</b> <size=40>big</size>", {{"bold big", base}}},
      {"1 < 2 and 3 > 2", {{"1 < 2 and 3 > 2", base}}},
      {"<color=nonsense>kept</color>", {{"kept", base}}},
      {"unclosed <color=#00ff00>green", {{"unclosed ", base}, {"green", Color::FromBytes(0, 255, 0)}}},
  };
  for (const auto& c : cases) EXPECT_EQ(RichText::Parse(c.markup, base), c.runs) << c.markup;
}

TEST(RichText, LinesSplitRunsAtLineBreaks) {
  // The break inside the red run cuts it in two, and both halves keep its colour.
  const auto lines = RichText::Lines(RichText::Parse("one\n<color=red>two\nthree</color>", Color::White()));
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0][0].text, "one");
  EXPECT_EQ(lines[1][0].text, "two");
  EXPECT_EQ(lines[2][0].text, "three");
  EXPECT_EQ(lines[2][0].color, (Color{1, 0, 0, 1}));
}
