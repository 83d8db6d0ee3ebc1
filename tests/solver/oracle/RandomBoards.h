#pragma once

#include <cstdint>
#include <memory>
#include <random>

#include "board/BoardData.h"

// Random boards for the differential test and the benchmarks: a red H_2
// somewhere in the exit row (unless told otherwise), then random blocks of
// random types at random free cells. Only the seed decides the board.
namespace Oracle {

struct RandomBoardShape {
  uint8_t size = 6;
  int blocks = 8;
  bool red = true;
  // A red block of another type, or a second red block: shapes the board
  // model allows although the editor never makes them.
  bool oddRed = false;
};

std::unique_ptr<DataOfBoard::BoardData> RandomBoard(std::mt19937& random, const RandomBoardShape& shape);

// A uniform draw from [0, count).
int Draw(std::mt19937& random, int count);

}  // namespace Oracle
