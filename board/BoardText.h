#pragma once

#include <memory>
#include <string>
#include <vector>

#include "board/BoardData.h"

namespace DataOfBoard {

// The compact text form of a board for tests and logs: one string per row,
// one character per cell. '.' is an empty cell; every other character names
// one block, whose cells must form the shape of a type (1x2..1x4 horizontal,
// 2x1..4x1 vertical, 2x2 square). 'R' is the red block.
//
//   "..A..."
//   "RRA.BB"
//   "..CC.."
//
// FromRows numbers the blocks 1, 2, … in row-major order of their top-left
// cells, as a board read from a file or a snapshot does. ToRows writes the
// red block as 'R' and the others as A, B, C, … (skipping R) in block order,
// so a board written in that order reads back as the same text.
class BoardText {
 public:
  // Null, with the reason in *error, for rows of unequal or zero length or a
  // character whose cells form no block shape.
  static std::unique_ptr<BoardData> FromRows(const std::vector<std::string>& rows, std::string* error = nullptr);
  static std::vector<std::string> ToRows(const BoardData& board);
  // The rows joined by newlines.
  static std::string ToString(const BoardData& board);
};

}  // namespace DataOfBoard
