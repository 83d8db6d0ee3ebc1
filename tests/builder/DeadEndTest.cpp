/*
 * Checks two quick tests the builder can make without a search: whether the exit row is blocked
 * for good, and whether a new block has taken room to move from the others. Boards are drawn as
 * rows, and the blocks of a column are judged by whether they can all be moved clear of the exit
 * row.
 */
#include <gtest/gtest.h>

#include "board/BlockTemplate.h"
#include "solver/search/AutomaticBoardBuilder.h"
#include "tests/board/BoardRows.h"

using Rows = std::vector<std::string>;

// Blocks in a column cannot pass each other, so each must fit above or below the exit row in its
// order. A V_3 does not fit in the two rows above, and with a V_2 under it would need five rows
// below, where there are three. A V_2 over a V_3 works, as the V_3 drops into rows 3 to 5.
TEST(DeadEnd, BoardsThatCanNeverLetTheRedBlockOut) {
  struct Case {
    const char* what;
    Rows rows;
    // True means no sequence of moves can open the way; a sideways block in the exit row is
    // enough, since it never leaves that row.
    bool blocked;
  };
  // 6x6 boards: the exit row is row 2, two rows above it and three below.
  const Case cases[] = {
      {"nothing in the way", {"......", "......", "RR....", "......", "......", "......"}, false},
      {"an H_3 in the exit row", {"......", "......", "RR.AAA", "......", "......", "......"}, true},
      {"an H_2 in the exit row", {"......", "......", "RRAA..", "......", "......", "......"}, true},
      {"a V_3 above a V_2", {"...A..", "...A..", "RR.A..", "...B..", "...B..", "......"}, true},
      {"a V_2 above a V_2", {"...A..", "...A..", "RR.B..", "...B..", "......", "......"}, false},
      {"a V_2 above a V_3 that can go down", {"...A..", "...A..", "RR.B..", "...B..", "...B..", "......"}, false},
      {"a V_2 above a V_4", {"...A..", "...A..", "RR.B..", "...B..", "...B..", "...B.."}, true},
      {"three that cannot part", {"...A..", "...A..", "RR.B..", "...B..", "...C..", "...C.."}, true},
      {"squares are ignored", {"...AA.", "...AA.", "RR.BB.", "...BB.", "......", "......"}, false},
      {"the red block's own column is not checked", {".A....", ".A....", "RR....", ".B....", ".B....", ".B...."}, false},
  };
  for (const Case& c : cases) {
    auto board = BoardFromRows(c.rows);
    ASSERT_TRUE(board) << c.what;
    EXPECT_EQ(AutomaticBoardBuilder::IsExitTotallyBlocked(*board), c.blocked) << c.what;
  }
}

TEST(DeadEnd, FourVerticalBlocksInAColumnAreADeadEnd) {
  // Four blocks of two fill all eight cells of the column, so none can move and the exit row stays
  // covered.
  auto board = BoardFromRows(
      {"...A....", "...A....", "...B....", "RR.B....", "...C....", "...C....", "...D....", "...D...."});
  ASSERT_TRUE(board);
  EXPECT_TRUE(AutomaticBoardBuilder::IsExitTotallyBlocked(*board));
}

TEST(DeadEnd, ARangeDecreasesOnlyForBlocksBothStatesHold) {
  using EBlockType = GlobalDefine::EBlockType;
  auto board = BoardFromRows({"......", "......", "RR....", "......", "......", "......"});
  ASSERT_TRUE(board);
  // The states are compared in pairs, the earlier one first.
  const auto redOnly = board->GetAllBlockMoveData();
  const auto v2 = DataOfBoard::BlockTemplate::GetTemplateBlock(EBlockType::V_2, false);

  // The new block itself is not in the old state; the red block kept its room.
  ASSERT_TRUE(board->TryAddBlockFromTemplate(*v2, 0, 3, false));
  const auto aside = board->GetAllBlockMoveData();
  EXPECT_FALSE(AutomaticBoardBuilder::IsMoveRangeDecreased(redOnly, aside));

  // At row 2, column 4 the block stands in the red block's row and cuts its room to the right from
  // four cells to two.
  ASSERT_TRUE(board->TryAddBlockFromTemplate(*v2, 2, 4, false));
  const auto blocking = board->GetAllBlockMoveData();
  EXPECT_TRUE(AutomaticBoardBuilder::IsMoveRangeDecreased(aside, blocking));
  // More room is not less.
  EXPECT_FALSE(AutomaticBoardBuilder::IsMoveRangeDecreased(blocking, aside));
}
