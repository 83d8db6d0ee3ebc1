/*
 * Checks the text form of boards in both directions: letters to blocks with ids, types and colour,
 * and blocks back to letters. Input that forms no board must give null together with a reason.
 */
#include <gtest/gtest.h>

#include "board/BoardText.h"

using namespace DataOfBoard;
using EBlockType = GlobalDefine::EBlockType;
using Rows = std::vector<std::string>;

TEST(BoardText, ReadsShapesIdsAndTheRedBlock) {
  // Apart from R, which marks the red block, the letters just group cells. Ids follow the first
  // cell met in reading order: x=1, B=2, R=3, S=4.
  const Rows rows = {
      "xx.B",
      "RR.B",
      "SS.B",
      "SS..",
  };
  std::string error;
  auto board = BoardText::FromRows(rows, &error);
  ASSERT_TRUE(board) << error;
  struct Expected {
    uint8_t id;
    EBlockType type;
    bool red;
    int row, col;
  };
  const Expected expected[] = {
      {1, EBlockType::H_2, false, 0, 0},
      {2, EBlockType::V_3, false, 0, 3},
      {3, EBlockType::H_2, true, 1, 0},
      {4, EBlockType::SQ_2, false, 2, 0},
  };
  ASSERT_EQ(board->BlockDic().Count(), 4u);
  for (const Expected& e : expected) {
    const BlockData* block = board->GetBlock(e.id);
    ASSERT_TRUE(block) << int(e.id);
    EXPECT_EQ(block->Type(), e.type);
    EXPECT_EQ(block->IsRed(), e.red);
    EXPECT_EQ(block->Cells().front(), board->GetCell(e.row, e.col));
  }
  // Written back in canonical letters.
  EXPECT_EQ(BoardText::ToRows(*board), (Rows{"AA.B", "RR.B", "CC.B", "CC.."}));
  EXPECT_EQ(BoardText::ToString(*board), "AA.B\nRR.B\nCC.B\nCC..");
}

TEST(BoardText, RefusesWhatIsNoBoard) {
  const Rows cases[] = {
      {},
      {""},
      {"AA.", "...."},  // rows of unequal length
      {"A.."},          // one cell
      {"AAAAA"},        // too long
      {"AA.", "A.."},   // no shape
      {"A.A"},          // gap
      {"AAA", "AAA"},   // 2x3
  };
  for (const Rows& rows : cases) {
    std::string error;
    EXPECT_EQ(BoardText::FromRows(rows, &error), nullptr) << ::testing::PrintToString(rows);
    // The wording is left open, but a refusal without a reason counts as a failure.
    EXPECT_FALSE(error.empty());
  }
}
