#include <random>
#include <set>

#include <gtest/gtest.h>

#include "solver/ExactKeySet.h"

// Erasing shifts later keys back into the hole; a wrong shift loses a key
// or leaves one where no search finds it. Many rounds at a high load, so
// that clusters run across the end of the table, against an ordered set.
TEST(ExactKeySet, EraseKeepsEveryOtherKeyFindableAtHighLoad) {
  std::mt19937_64 random(5);
  ExactKeySet<uint64_t> set;
  std::set<uint64_t> expected;
  for (int round = 0; round < 40; ++round) {
    set.Reset(800);
    expected.clear();
    for (int i = 0; i < 800; ++i) {
      // Small keys now and then, the key 0 among them.
      const uint64_t key = i % 97 == 0 ? random() % 3 : random();
      EXPECT_EQ(set.Insert(key), expected.insert(key).second);
    }
    for (int i = 0; i < 600; ++i) {
      auto it = expected.begin();
      std::advance(it, static_cast<long>(random() % expected.size()));
      set.Erase(*it);
      expected.erase(it);
      set.Erase(random());  // absent: nothing happens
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
