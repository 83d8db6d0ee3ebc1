/*
 * Extends a run while the next id is exactly one higher: 3, 7, 8, 9 gives "level 3" and "levels
 * 7-9"; empty input gives no runs.
 */
#include "authoring/checks/LevelIdRuns.h"

std::vector<std::string> LevelIdRuns::Describe(const std::vector<int>& sortedIds) {
  std::vector<std::string> runs;
  for (size_t i = 0; i < sortedIds.size();) {
    size_t j = i;
    while (j + 1 < sortedIds.size() && sortedIds[j + 1] == sortedIds[j] + 1) ++j;
    runs.push_back(i == j ? "level " + std::to_string(sortedIds[i])
                          : "levels " + std::to_string(sortedIds[i]) + "-" + std::to_string(sortedIds[j]));
    i = j + 1;
  }
  return runs;
}
