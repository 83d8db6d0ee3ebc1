#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "board/BoardData.h"

// Finds levels whose starting board repeats an earlier level's, so that no
// player meets the same puzzle twice. Small targets on small boards leave
// the random builder few boards to choose from, and it happily builds one
// twice.
//
// Two boards are the same puzzle when the same kinds of block (the red one
// told apart) stand on the same cells, whatever ids the blocks carry.
class RepeatedBoards {
 public:
  struct Repeat {
    uint16_t mLevelID = 0;
    // The lowest level with that board.
    uint16_t mFirstLevelID = 0;
  };

  // The layout of a board as text, the same for the same puzzle.
  static std::string Layout(const DataOfBoard::BoardData& board);

  // Feeds boards in level order and tells, for each, the first level that had
  // the same board (0 for a new board).
  class Finder {
   public:
    uint16_t Add(uint16_t levelID, const DataOfBoard::BoardData& board);

   private:
    std::map<std::string, uint16_t> mFirstLevelOfLayout;
  };

  // The repeats among the level files <levelFolder>/<id>.bytes of the given
  // ids, taken in the order given; ids without a readable file are skipped.
  static std::vector<Repeat> Find(const std::vector<uint16_t>& levelIDs, const std::string& levelFolder);
};
