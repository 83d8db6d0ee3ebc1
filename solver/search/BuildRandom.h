#pragma once

#include <cstdint>
#include <random>

// The builder's pseudo-random source. The engine and the draw are fixed here
// rather than left to the standard library's distributions, whose results
// differ between library implementations, so that a seed repeats a build on
// every compiler.
class BuildRandom {
 public:
  explicit BuildRandom(uint32_t seed) : mEngine(seed) {}

  // A uniform integer in [0, count); 0 when count is 0.
  uint32_t Next(uint32_t count) {
    if (count == 0) return 0;
    // Rejecting the top sliver of the 32-bit range keeps every value equally
    // likely.
    const uint64_t range = uint64_t{1} << 32;
    const uint64_t usable = range - range % count;
    uint64_t value;
    do {
      value = mEngine();
    } while (value >= usable);
    return static_cast<uint32_t>(value % count);
  }

 private:
  std::mt19937 mEngine;
};
