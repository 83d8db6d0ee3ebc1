#pragma once

#include <cstdint>

// The daily puzzle's random source: splitmix64, written out here so that a
// seed gives the same numbers with every compiler and standard library (the
// web build links another one), and drawn from with integer arithmetic only.
class DailyRandom {
 public:
  explicit DailyRandom(uint64_t seed) : mState(seed) {}

  uint64_t Next() {
    uint64_t z = (mState += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }

  // A number in [0, count); 0 when count is 0. The slight lean of the
  // remainder towards small numbers is the same everywhere, which is all a
  // daily puzzle needs.
  uint32_t Below(uint32_t count) { return count == 0 ? 0 : static_cast<uint32_t>(Next() % count); }

 private:
  uint64_t mState;
};
