/*
 * Eight threads add, look up, delete and save at the same time in one process-wide hash library,
 * and the outcome must still be predictable. Each thread has its own range of hashes whose final
 * values can be computed, while a second, negative range is contested by all of them. After the
 * joins the main thread checks both ranges, then saves and reloads to show that the file holds
 * what memory held.
 */
#include <algorithm>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/log/LogCapture.h"
#include "solver/search/BoardHashLibrary.h"
#include "tests/solver/HashLibraryFolder.h"

// Searches on worker threads add and look up while automatic saves write the
// file from the save thread; ThreadSanitizer runs this suite.
TEST(BoardHashLibraryConcurrency, AddsLookupsDeletesAndSavesFromManyThreads) {
  HashLibraryFolder folder;
  BoardHashLibrary::Load();
  Engine::LogCapture log;
  constexpr int kThreads = 8;
  constexpr int32_t kPerThread = 400;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([t] {
      std::vector<int32_t> mine;
      for (int32_t i = 0; i < kPerThread; ++i) {
        // The ranges start 100000 apart and are only 400 long, so they never overlap: thread 3
        // uses 300000 to 300399. The contested hashes run from -1 down to -400.
        const int32_t hash = t * 100000 + i;
        mine.push_back(hash);
        BoardHashLibrary::Add(hash, static_cast<int16_t>(i % 7 == 0 ? BoardHashLibrary::NoAnswer : 1 + i % 50));
        // Every thread also races for the same shared hashes: one value wins.
        BoardHashLibrary::Add(-1 - i, static_cast<int16_t>(t + 1));
        EXPECT_NE(BoardHashLibrary::CheckHash(hash), BoardHashLibrary::HashNotExist);
        if (i % 10 == 9) BoardHashLibrary::Delete(hash);
        if (i % 50 == 0) BoardHashLibrary::FindNoAnswer(mine);
        if (i % 97 == 0) BoardHashLibrary::Save();
      }
    });
  }
  for (auto& thread : threads) thread.join();
  BoardHashLibrary::WaitForPendingSaves();

  for (int t = 0; t < kThreads; ++t) {
    for (int32_t i = 0; i < kPerThread; ++i) {
      // The delete rule is tested first because some i match both: 49 is a multiple of 7, but its
      // entry was deleted.
      const int16_t expected = i % 10 == 9 ? BoardHashLibrary::HashNotExist
                                           : static_cast<int16_t>(i % 7 == 0 ? BoardHashLibrary::NoAnswer : 1 + i % 50);
      ASSERT_EQ(BoardHashLibrary::CheckHash(t * 100000 + i), expected);
    }
  }
  for (int32_t i = 0; i < kPerThread; ++i) {
    const int16_t value = BoardHashLibrary::CheckHash(-1 - i);
    ASSERT_TRUE(value >= 1 && value <= kThreads);
  }
  EXPECT_GT(log.Count("HashLibrary Saved:"), 0u);
  for (const auto& entry : log.Entries()) EXPECT_NE(entry.level, Engine::LogLevel::Error) << entry.text;

  auto before = BoardHashLibrary::Entries();
  BoardHashLibrary::Save();
  // Without this wait the load could read the file before the save has finished.
  BoardHashLibrary::WaitForPendingSaves();
  BoardHashLibrary::Load();
  auto after = BoardHashLibrary::Entries();
  std::sort(before.begin(), before.end());
  std::sort(after.begin(), after.end());
  EXPECT_EQ(before, after);
}
