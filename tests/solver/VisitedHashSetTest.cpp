#include <climits>
#include <random>
#include <set>

#include <gtest/gtest.h>

#include "solver/search/VisitedHashSet.h"

TEST(VisitedHashSet, KeepsEveryHashIncludingZeroThroughGrowth) {
  VisitedHashSet set;
  std::set<int32_t> expected;
  std::mt19937 random(3);
  // Zero marks a free slot inside the table; it must still be a member.
  for (int32_t special : {0, -1, INT32_MIN, INT32_MAX}) {
    EXPECT_FALSE(set.Contains(special));
    EXPECT_TRUE(set.Insert(special));
    EXPECT_FALSE(set.Insert(special));
    expected.insert(special);
  }
  for (int i = 0; i < 20000; ++i) {
    // Few distinct values at first, so that duplicates are common.
    const auto hash = static_cast<int32_t>(random() % (i < 5000 ? 3000u : 0xFFFFFFFFu));
    EXPECT_EQ(set.Insert(hash), expected.insert(hash).second);
  }
  EXPECT_EQ(set.Size(), expected.size());
  for (int32_t hash : expected) ASSERT_TRUE(set.Contains(hash));
  int absent = 0;
  for (int32_t hash = 1; absent < 100; ++hash) {
    if (expected.count(hash)) continue;
    ASSERT_FALSE(set.Contains(hash)) << hash;
    ++absent;
  }
  EXPECT_LE(set.MemoryBytes(), expected.size() * 4 * sizeof(uint32_t)) << "at least a quarter full";
}
