#include <random>
#include <set>

#include <gtest/gtest.h>

#include "solver/search/ExactKeySet.h"

// Erasing shifts later keys back into the hole; a wrong shift loses a key
// or leaves one where no search finds it. Many rounds at a high load, so
// that clusters run across the end of the table, against an ordered set;
// with keys of all 64 bits and of few (so that erased keys are often
// present), and through growth from a table far too small.
TEST(ExactKeySet, EraseKeepsEveryOtherKeyFindableAtHighLoad) {
  for (const int bits : {64, 17}) {
    SCOPED_TRACE(bits);
    std::mt19937_64 engine(5);
    const uint64_t mask = bits == 64 ? ~uint64_t{0} : (uint64_t{1} << bits) - 1;
    const auto random = [&] { return engine() & mask; };
    ExactKeySet<uint64_t> set;
    std::set<uint64_t> expected;
    for (int round = 0; round < 40; ++round) {
      // The last round starts small and grows to hold every key.
      const bool grows = round == 39;
      set.Reset(grows ? 10 : 800);
      expected.clear();
      for (int i = 0; i < (grows ? 5000 : 800); ++i) {
        // Small keys now and then, the key 0 among them.
        const uint64_t key = i % 97 == 0 ? random() % 3 : random();
        EXPECT_EQ(set.Insert(key), expected.insert(key).second);
      }
      for (int i = 0; i < 600; ++i) {
        auto it = expected.begin();
        std::advance(it, static_cast<long>(engine() % expected.size()));
        set.Erase(*it);
        expected.erase(it);
        // Mostly absent (then nothing happens), at 17 bits often present.
        const uint64_t gone = random();
        set.Erase(gone);
        expected.erase(gone);
        if (i % 3 == 0) {
          const uint64_t key = random();
          EXPECT_EQ(set.Insert(key), expected.insert(key).second);
        }
      }
      ASSERT_EQ(set.Size(), expected.size());
      for (const uint64_t key : expected) ASSERT_TRUE(set.Contains(key)) << round;
    }
    // A set reset to the same size is empty and keeps working.
    set.Reset(800);
    EXPECT_EQ(set.Size(), 0u);
    EXPECT_FALSE(set.Contains(0));
  }
}
