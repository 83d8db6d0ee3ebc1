#pragma once

#include <string>
#include <vector>

#include "board/BoardData.h"

class LevelData;
class StaticDataMgr;

// The level files against their records: every record has a readable file
// and every file a record; no board repeats an earlier level's; each board
// has its record's size, uses only the block types the record allows, and
// carries a stored solution of exactly the record's move count that,
// replayed slide by slide, brings the red block onto the exit (the result
// screen, the stars and the move guide all trust that solution).
class LevelFileChecker {
 public:
  // One line per problem, level by level in table order, then the files
  // without a record in name order.
  static std::vector<std::string> Check(const StaticDataMgr& tables, const std::string& levelFolder);

  // The problems of one level's board.
  static std::vector<std::string> CheckBoard(const LevelData& record, const DataOfBoard::BoardData& board);
};
