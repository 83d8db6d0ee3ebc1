/*
 * Fills an empty square board with random blocks, the red ones first while there is most room.
 * Placement is by trial: a random cell is drawn and the board model accepts or refuses it.
 */
#include "tests/solver/oracle/RandomBoards.h"

#include "board/BlockTemplate.h"

using DataOfBoard::BlockTemplate;
using DataOfBoard::BoardData;
using EBlockType = GlobalDefine::EBlockType;

namespace Oracle {

// The count is the divisor, so it must be above zero.
int Draw(std::mt19937& random, int count) { return static_cast<int>(random() % static_cast<uint32_t>(count)); }

namespace {

EBlockType RandomType(std::mt19937& random) { return static_cast<EBlockType>(1 + Draw(random, 7)); }

bool TryAdd(BoardData& board, std::mt19937& random, EBlockType type, bool red) {
  const auto shape = BlockTemplate::GetTemplateBlock(type, red);
  const auto row = static_cast<uint8_t>(Draw(random, board.Row()));
  const auto col = static_cast<uint8_t>(Draw(random, board.Col()));
  return board.TryAddBlockFromTemplate(*shape, row, col, red);
}

}  // namespace

std::unique_ptr<BoardData> RandomBoard(std::mt19937& random, const RandomBoardShape& shape) {
  auto board = std::make_unique<BoardData>(shape.size, shape.size);
  const uint8_t exitRow = board->GetExitCell()->mRow;
  if (shape.red) {
    // Size 6 draws columns 0 to 4, leaving the last one to the block's second cell.
    const auto col = static_cast<uint8_t>(Draw(random, shape.size - 1));
    board->TryAddBlockFromTemplate(*BlockTemplate::GetTemplateBlock(EBlockType::H_2, true), exitRow, col, true);
  }
  if (shape.oddRed) {
    for (int attempt = 0; attempt < 50 && !TryAdd(*board, random, RandomType(random), true); ++attempt) {
    }
  }
  int added = 0;
  // The tries are bounded, 320 for 8 blocks, so a crowded board may end with fewer blocks than
  // asked.
  for (int attempt = 0; attempt < 40 * shape.blocks && added < shape.blocks; ++attempt) {
    if (TryAdd(*board, random, RandomType(random), false)) ++added;
  }
  return board;
}

}  // namespace Oracle
