/*
 * Checks the text helpers of H: formatting times, detecting Chinese, stripping tags and estimating
 * reading time. They are called directly with no game running; the reading time builds on the
 * other two, as it leaves tags out and picks its way of counting by whether the text has Chinese.
 */
#include <gtest/gtest.h>

#include <string>

#include "services/helpers/H.h"

// The leading field is not padded, the later ones have two digits. Hours do not roll over into
// days: 90061 = 25 × 3600 + 60 + 1 gives "25:01:01".
TEST(HTextTest, TimeStringsShowMinutesAndSecondsAndHoursFromOneHourOn) {
  const struct {
    int seconds;
    const char* text;
  } cases[] = {{0, "0:00"},       {59, "0:59"},       {60, "1:00"},     {125, "2:05"},
               {600, "10:00"},    {3599, "59:59"},    {3600, "1:00:00"}, {3725, "1:02:05"},
               {4205, "1:10:05"}, {36000, "10:00:00"}, {90061, "25:01:01"}};
  for (const auto& c : cases) EXPECT_EQ(H::GetTimeString(c.seconds), c.text) << c.seconds;
}

TEST(HTextTest, ChineseIsTheUnifiedIdeographBlock) {
  EXPECT_TRUE(H::HasChinese("获得道具"));
  EXPECT_TRUE(H::HasChinese("Got 3 个"));
  EXPECT_TRUE(H::HasChinese("\xE4\xB8\x80"));      // U+4E00, the first
  EXPECT_TRUE(H::HasChinese("\xE9\xBE\xA5"));      // U+9FA5, the last
  EXPECT_FALSE(H::HasChinese("\xE9\xBE\xA6"));     // U+9FA6, just past it
  EXPECT_FALSE(H::HasChinese("\xE3\x81\x82"));     // Hiragana
  // Letters of several bytes are not enough; the code point has to lie in the block.
  EXPECT_FALSE(H::HasChinese("plain, ünïcode"));
  EXPECT_FALSE(H::HasChinese(""));
  EXPECT_FALSE(H::HasChinese("\xE4\xB8"));         // a cut-off sequence is not a character
}

TEST(HTextTest, PlainTextDropsEveryTagAndKeepsTheRest) {
  EXPECT_EQ(H::GetPlainText("Got <color=#FFD700>3</color> hints!"), "Got 3 hints!");
  EXPECT_EQ(H::GetPlainText("<b><i>x</i></b>y"), "xy");
  EXPECT_EQ(H::GetPlainText("no tags here"), "no tags here");
  EXPECT_EQ(H::GetPlainText("a > b"), "a > b");
  EXPECT_EQ(H::GetPlainText("a < b"), "a < b") << "a '<' with no '>' after it is text";
  // A tag runs from the first '<' to the next '>', so "<<x>" goes as one piece and the later '>'
  // stays as text.
  EXPECT_EQ(H::GetPlainText("<<x>y>z"), "y>z");
  EXPECT_EQ(H::GetPlainText("获得<color=red>道具</color>"), "获得道具");
}

TEST(HTextTest, ReadTimeCountsChineseCharactersOrSpaceSeparatedWords) {
  const std::string thirty = "一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十";
  EXPECT_FLOAT_EQ(H::GetGrossTextReadTime(thirty), 3.0f);
  // Once the text has Chinese, every character counts, markup aside.
  EXPECT_FLOAT_EQ(H::GetGrossTextReadTime("<color=red>获得</color> 3 个"), 0.1f * 6);
  EXPECT_FLOAT_EQ(H::GetGrossTextReadTime("one two three four five six seven eight nine ten"), 1.6f);
  EXPECT_FLOAT_EQ(H::GetGrossTextReadTime("word"), 0.16f);
  // Splitting an empty text still gives one empty word, so the result is never zero.
  EXPECT_FLOAT_EQ(H::GetGrossTextReadTime(""), 0.16f);
  EXPECT_FLOAT_EQ(H::GetGrossTextReadTime("two  spaces"), 0.48f) << "consecutive spaces give empty words";
  EXPECT_FLOAT_EQ(H::GetGrossTextReadTime("<color=#fff>tagged words</color>"), 0.32f);
}
