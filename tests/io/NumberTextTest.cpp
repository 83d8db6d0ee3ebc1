/*
 * Checks number formatting and parsing as a pair: Format gives the shortest text that Parse turns
 * back into the same number, and Parse refuses a text that is not wholly a number.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/io/NumberText.h"

using Engine::NumberText;

// Saved preferences and analytics lines hold these texts, and the browser
// build makes them another way: they must read back to the same numbers.
TEST(NumberText, FormatsTheShortestTextThatReadsBack) {
  EXPECT_EQ(NumberText::Format(0.1), "0.1");
  EXPECT_EQ(NumberText::Format(0.5f), "0.5");
  EXPECT_EQ(NumberText::Format(-2.25), "-2.25");
  EXPECT_EQ(NumberText::Format(3.0f), "3");
  for (const double value : {0.1, 1.0 / 3.0, 123456.789, 1e-7, -0.0, std::numeric_limits<double>::max()}) {
    double read = 0;
    ASSERT_TRUE(NumberText::Parse(NumberText::Format(value), &read)) << value;
    EXPECT_EQ(read, value);
  }
  // The float overloads, where 1.0f / 3.0f needs fewer digits than the double does.
  for (const float value : {0.1f, 1.0f / 3.0f, 0.75f, 16777216.0f}) {
    float read = 0;
    ASSERT_TRUE(NumberText::Parse(NumberText::Format(value), &read)) << value;
    EXPECT_EQ(read, value);
  }
}

TEST(NumberText, ReadsOnlyAWholeNumber) {
  struct Case {
    const char* text;
    bool ok;
    double value;
  };
  for (const Case& c : {Case{"1.5", true, 1.5}, Case{"-3", true, -3}, Case{"2e3", true, 2000}, Case{"", false, 7},
                        Case{"1.5x", false, 7}, Case{" 1", false, 7}, Case{"+1", false, 7}, Case{"abc", false, 7}}) {
    // The 7 is a marker: a refused text must leave the caller's value alone, so the failing cases
    // expect 7 back.
    double value = 7;
    EXPECT_EQ(NumberText::Parse(c.text, &value), c.ok) << c.text;
    EXPECT_EQ(value, c.value) << c.text;
  }
}
