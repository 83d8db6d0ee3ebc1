#include <map>
#include <random>

#include <gtest/gtest.h>

#include "solver/layouts/RecentStateSet.h"

// Erasing shifts later keys back into the hole; a wrong shift loses a key or
// its marks, or leaves one where no search finds it. Many rounds against an
// ordered map, so that clusters run across the end of the table: with keys
// of all 64 bits (no room for marks; the all-ones key, which is the free-slot
// word, among them) and of 17 bits with marks above, and through growth from
// a table far too small.
TEST(RecentStateSet, KeepsEveryKeyAndItsMarksThroughErasesAndGrowth) {
  for (const int bits : {64, 17}) {
    SCOPED_TRACE(bits);
    std::mt19937_64 engine(7);
    const uint64_t mask = bits == 64 ? ~uint64_t{0} : (uint64_t{1} << bits) - 1;
    RecentStateSet set;
    std::map<uint64_t, uint64_t> expected;
    const auto random = [&] { return engine() % 97 == 0 ? mask - engine() % 2 : engine() & mask; };
    const auto insert = [&](uint64_t key) {
      const uint64_t marks = set.MarkBits() == 0 ? 0 : uint64_t{1} << (bits + static_cast<int>(engine() % 46));
      const bool added = expected.find(key) == expected.end();
      expected[key] |= marks;
      EXPECT_EQ(set.Insert(key, marks), added);
    };
    for (int round = 0; round < 30; ++round) {
      const bool grows = round == 29;
      set.Reset(bits, grows ? 10 : 600);
      expected.clear();
      for (int i = 0; i < (grows ? 5000 : 1100); ++i) insert(random());
      for (int i = 0; i < 700; ++i) {
        auto it = expected.begin();
        std::advance(it, static_cast<long>(engine() % expected.size()));
        set.Erase(it->first);
        expected.erase(it);
        const uint64_t gone = random();
        set.Erase(gone);
        expected.erase(gone);
        if (i % 2 == 0) insert(random());
      }
      ASSERT_EQ(set.Size(), expected.size());
      for (const auto& [key, marks] : expected) {
        ASSERT_EQ(set.MarksOf(key), marks) << round;
        // Held already: no marks added, nothing changes.
        ASSERT_FALSE(set.Insert(key, 0)) << round;
      }
      ASSERT_EQ(set.Size(), expected.size());
    }
  }
}
