#pragma once

#include <memory>
#include <string>
#include <vector>

#include "board/BoardText.h"

// Small 5x5 levels, each a board of its own, for tests that need many sound
// level files: a V_2 (block 1) in the red block's way moves up one, then the
// red block (block 2) right three onto the exit. The variant (0-74) places
// the V_2 in column 2, 3 or 4 and up to two H_2 blocks out of the way below;
// variants 0-2 have none.
inline std::unique_ptr<DataOfBoard::BoardData> TwoMoveBoard(
    int variant, std::vector<DataOfBoard::BoardMoves::BlockMoveData> moves = {{1, GlobalDefine::EMoveDir::Up, 1},
                                                                              {2, GlobalDefine::EMoveDir::Right, 3}}) {
  variant %= 75;
  std::vector<std::string> rows = {".....", ".....", "RR...", ".....", "....."};
  const auto blocker = static_cast<size_t>(2 + variant % 3);
  rows[1][blocker] = rows[2][blocker] = 'A';
  const int low = variant / 3 % 5, lower = variant / 15;
  if (low > 0) rows[3].replace(static_cast<size_t>(low - 1), 2, "BB");
  if (lower > 0) rows[4].replace(static_cast<size_t>(lower - 1), 2, "CC");
  auto board = DataOfBoard::BoardText::FromRows(rows);
  auto solution = std::make_shared<DataOfBoard::BoardMoves>();
  solution->mBlockMoveDataList = std::move(moves);
  board->mBoardMoves = solution;
  return board;
}
