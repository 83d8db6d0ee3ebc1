#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Names runs of consecutive level ids the way the content tools report
// them: "level 7", "levels 7-9".
class LevelIdRuns {
 public:
  // The runs of ascending ids, in order.
  static std::vector<std::string> Describe(const std::vector<int>& sortedIds);
};
