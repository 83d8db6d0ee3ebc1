#pragma once

#include <string>
#include <vector>

class StaticDataMgr;

// Whether every level stores a truly shortest solution: players are scored
// against its length and the move guide plays it. For a stored solution of
// n moves the exact search proves that no state within n - 1 moves of the
// start is a goal, which is the whole search but for its last layer.
class ShortestSolutionChecker {
 public:
  // One line per level (in table order) whose stored solution is longer than
  // its shortest, or whose shortest the search could not settle within its
  // limits. Levels without a readable file or a working stored solution are
  // LevelFileChecker's to report. The levels are searched on `threads`
  // threads at once, the largest boards first; 0 means one per processor.
  static std::vector<std::string> Check(const StaticDataMgr& tables, const std::string& levelFolder,
                                        unsigned threads = 0);
};
