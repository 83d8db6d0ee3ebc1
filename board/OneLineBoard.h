#pragma once

#include <memory>
#include <string>

#include "board/BoardData.h"

namespace DataOfBoard {

// The common one-line notation of 6 x 6 sliding-block puzzles, for trading
// puzzles with other solvers: 36 characters, the rows from the top, '.' or
// 'o' an empty cell, 'A' the red block (two cells across the third row,
// whose right end is our exit row), every other letter one block two or
// three cells long, 'x' a wall. Our boards have no walls and blocks of more
// kinds (four-long, squares); a board using them has no line.
class OneLineBoard {
 public:
  // Null, with the reason in *error, for a text that is not such a line.
  static std::unique_ptr<BoardData> FromLine(const std::string& line, std::string* error = nullptr);
  // The line of a board, or empty when the notation cannot hold it. The red
  // block is 'A', the others B, C, … in block order.
  static std::string ToLine(const BoardData& board);
};

}  // namespace DataOfBoard
