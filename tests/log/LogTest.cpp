/*
 * Checks what becomes of a logged line: a capture records text and level while it lives, the
 * terminal's renderer turns colour tags into escape codes or drops them, and lines from several
 * threads all reach one capture.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "engine/log/Log.h"
#include "engine/log/LogCapture.h"
#include "engine/log/TerminalLogSink.h"

using namespace Engine;

TEST(LogCapture, KeepsTextsAndLevelsWhileAlive) {
  Log::Info("before");
  std::vector<LogCapture::Entry> entries;
  {
    LogCapture capture;
    Log::Info("one");
    Log::Warning("two");
    Log::Error("<color=red>three</color>");
    // Copied out because the capture ends with this block and the checks below come after it.
    entries = capture.Entries();
    EXPECT_TRUE(capture.Contains("thr"));
    // Count looks inside the texts: "t" is in "two" and "three" but not in "one".
    EXPECT_EQ(capture.Count("t"), 2u);
  }
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].text, "one");
  EXPECT_EQ(entries[1].level, LogLevel::Warning);
  // Captures keep the markup: it is part of the text.
  EXPECT_EQ(entries[2].text, "<color=red>three</color>");
}

TEST(TerminalLogSink, RendersOrStripsColourMarkup) {
  struct Case {
    const char* text;
    bool colour;
    const char* expected;
  };
  const Case cases[] = {
      {"plain", true, "plain"},
      {"<color=red>x</color> y", false, "x y"},
      {"<color=red>x</color>", true, "\x1b[38;2;255;0;0mx\x1b[0m"},
      {"<color=#00ff00>g</color>", true, "\x1b[38;2;0;255;0mg\x1b[0m"},
      {"<color=\"yellow\">a<color=red>b</color>c</color>", false, "abc"},
      {"a < b > c", true, "a < b > c"},
      {"<color=red>unclosed", true, "\x1b[38;2;255;0;0munclosed\x1b[0m"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TerminalLogSink::RenderMarkup(c.text, c.colour), c.expected) << c.text;
  }
}

TEST(LogConcurrency, ManyThreadsLogIntoOneCapture) {
  LogCapture capture;
  bool terminal = Log::IsTerminalEnabled();
  // The setting is global, so the old value is kept and put back below.
  Log::SetTerminalEnabled(false);
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; ++t) {
    threads.emplace_back([] {
      for (int i = 0; i < 200; ++i) Log::Info("tick");
    });
  }
  // Joined before counting: 8 threads of 200 lines make 1600.
  for (auto& thread : threads) thread.join();
  Log::SetTerminalEnabled(terminal);
  EXPECT_EQ(capture.Count("tick"), 1600u);
}
