#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "board/BoardData.h"

namespace DataOfBoard {

// The short text form of a puzzle that players share: it survives chat apps
// and URLs (only A-Z a-z 0-9 - _) and names the board's size, every block's
// type and place, and the red block; not the solution, which the receiver
// solves.
//
//   1 G G ...    version 1, 6 rows, 6 columns, then the cells
//
// Every character stands for a number from 0 to 63 in the URL-safe base-64
// alphabet (A-Z 0-25, a-z 26-51, 0-9 52-61, - 62, _ 63). After the version
// character '1' come the row and the column count, one character each. The
// rest is a stream of bits, six per character, first bit first, read in
// groups of four: one group for each cell, in reading order, that no block
// met earlier covers: 0 for an empty cell, the block type (1 H_2 … 7 SQ_2)
// for the top-left cell of a block, that plus 8 for the red block. Groups
// missing at the end are empty cells, so trailing ones are not written, and
// the last character is filled up with zero bits.
//
// The format is fixed: a code written once opens the same board in every
// later version; a new format would begin with another version character.
class PuzzleCode {
 public:
  static constexpr char kVersion = '1';

  // The code of a board; empty when the board cannot be written (more than
  // 63 rows or columns).
  static std::string Encode(const BoardData& board);
  // The board a code names, blocks numbered in reading order of their
  // top-left cells; null with the reason in *error for a malformed code or
  // a board that is not a puzzle: not square from 5 to 8 cells a side,
  // blocks overlapping or leaving the grid, no red block or two.
  static std::unique_ptr<BoardData> Decode(std::string_view code, std::string* error = nullptr);
};

}  // namespace DataOfBoard
