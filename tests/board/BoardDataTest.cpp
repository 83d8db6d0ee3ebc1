/*
 * Exercises the board as a grid of cells plus a dictionary of blocks, two views that have to agree
 * after every change. Most tests build a board from text rows, act on blocks by id and compare the
 * rows written back, which shows both the intended change and the absence of others. Ids follow
 * the first cell of a block in reading order, so the numbers in the calls can be read off the
 * pictures. Further tests cover the exit, free ranges, type tokens, log text and moving a board
 * object.
 */
#include <gtest/gtest.h>

#include "board/BlockTemplate.h"
#include "board/BoardData.h"
#include "board/BoardText.h"
#include "engine/log/LogCapture.h"
#include "tests/board/BoardRows.h"

using namespace DataOfBoard;
using EBlockType = GlobalDefine::EBlockType;
using EMoveDir = GlobalDefine::EMoveDir;
using Rows = std::vector<std::string>;

namespace {

Rows Text(const BoardData& board) { return BoardText::ToRows(board); }

}  // namespace

TEST(BoardData, ExitIsTheUpperMiddleRowOfTheRightColumn) {
  struct Case {
    uint8_t rows, cols;
    int exitRow, exitCol;
  };
  // The row is (rows - 1) / 2 rounded down and the column is cols - 1: six rows give 5 / 2 = 2,
  // seven give 3, and a single row or two rows give 0.
  const Case cases[] = {{5, 5, 2, 4}, {6, 6, 2, 5}, {7, 7, 3, 6}, {8, 8, 3, 7}, {1, 3, 0, 2}, {2, 1, 0, 0}};
  for (const Case& c : cases) {
    BoardData board(c.rows, c.cols);
    const CellData* exit = board.GetExitCell();
    ASSERT_TRUE(exit);
    EXPECT_EQ(exit, board.GetCell(c.exitRow, c.exitCol)) << int(c.rows) << "x" << int(c.cols);
  }
  // A grid without cells has no exit, even when one of its two sizes is not zero.
  EXPECT_EQ(BoardData().GetExitCell(), nullptr);
  EXPECT_EQ(BoardData(4, 0).GetExitCell(), nullptr);
}

TEST(BoardData, LookupsOutsideTheGridGiveNullOrZero) {
  auto board = BoardFromRows({"RR.", "..."});
  EXPECT_EQ(board->GetCell(2, 0), nullptr);
  EXPECT_EQ(board->GetCell(0, 3), nullptr);
  EXPECT_EQ(board->GetCell(-1, 0), nullptr);
  EXPECT_EQ(board->GetBlockIDContainsCell(0, -1), 0);
  EXPECT_EQ(board->GetBlockIDContainsCell(0, 1), 1);
  EXPECT_EQ(board->GetBlockContainsCell(5, 5), nullptr);
  EXPECT_EQ(board->GetBlockContainsCell(1, 1), nullptr);
  EXPECT_EQ(board->GetBlockContainsCell(0, 0), board->GetRedBlock());
  EXPECT_TRUE(board->IsCellAvailableAndEmpty(1, 2));
  EXPECT_FALSE(board->IsCellAvailableAndEmpty(0, 0));
  EXPECT_FALSE(board->IsCellAvailableAndEmpty(2, 2));
}

TEST(BoardData, ACellNamingAMissingBlockIsLogged) {
  BoardData board(2, 2);
  // Writes the id straight into the cell, bypassing the dictionary, to set up a cell and a
  // dictionary that disagree. An empty cell gives null as well, but this case must also leave a
  // message.
  board.GetCell(1, 1)->mBlockID = 9;
  Engine::LogCapture log;
  EXPECT_EQ(board.GetBlockContainsCell(1, 1), nullptr);
  EXPECT_EQ(log.Texts(), Rows{"BoardData.GetBlockContainsCell : mBlockDic doesn't contain a block with id:9"});
}

TEST(BoardData, SlidesFollowTheTypesAxes) {
  // SQ_2 (block 2) has room on every side; H_3 (1) and V_2 (3) only along
  // their own axis.
  auto board = BoardFromRows({
      "......",
      ".AAA..",
      "......",
      "..BB..",
      "..BB.C",
      ".....C",
  });
  // The untouched rows serve as the reference for the refused slides and, further down, for the
  // round trip.
  const Rows start = Text(*board);
  EXPECT_FALSE(board->TryBlockMoveUp(1));
  EXPECT_FALSE(board->TryBlockMoveDown(1));
  EXPECT_FALSE(board->TryBlockMoveLeft(3));
  EXPECT_FALSE(board->TryBlockMoveRight(3));
  EXPECT_EQ(Text(*board), start);

  // One slide is one cell. The square goes from (3,2) to (3,1), (2,1), (2,2) and back to (3,2), so
  // the same rows must come out again; two of its cells overlap its old place at each step.
  EXPECT_TRUE(board->TryBlockMoveLeft(2));
  EXPECT_TRUE(board->TryBlockMoveUp(2));
  EXPECT_TRUE(board->TryBlockMoveRight(2));
  EXPECT_TRUE(board->TryBlockMoveDown(2));
  EXPECT_EQ(Text(*board), start);
  EXPECT_TRUE(board->TryBlockMoveRight(1));
  EXPECT_TRUE(board->TryBlockMoveUp(3));
  EXPECT_EQ(Text(*board), (Rows{
                              "......",
                              "..AAA.",
                              "......",
                              "..BB.C",
                              "..BB.C",
                              "......",
                          }));
  // The top-left cell stays first after moving.
  EXPECT_EQ(board->GetBlock(2)->Cells().front(), board->GetCell(3, 2));
}

TEST(BoardData, BlockedSlidesFailAndChangeNothing) {
  // Ids here are A=1, B=2, R=3 and C=4; being red does not give a block id 1.
  auto board = BoardFromRows({
      "AA.B.",
      "...B.",
      "RRCC.",
  });
  const Rows start = Text(*board);
  EXPECT_FALSE(board->TryBlockMoveLeft(1));   // column 0
  EXPECT_FALSE(board->TryBlockMoveUp(2));     // row 0
  EXPECT_FALSE(board->TryBlockMoveRight(3));  // neighbour C
  EXPECT_FALSE(board->TryBlockMoveLeft(4));   // neighbour R
  EXPECT_FALSE(board->TryBlockMoveDown(2));   // neighbour C below
  EXPECT_FALSE(board->TryBlockMoveLeft(99));  // no such block
  EXPECT_EQ(Text(*board), start);
  // Block 4 goes from columns 2-3 to 3-4, which leaves no column for the second try.
  EXPECT_TRUE(board->TryBlockMoveRight(4));
  EXPECT_FALSE(board->TryBlockMoveRight(4));  // right border
}

TEST(BoardData, AddingFromATemplateTakesTheSmallestFreeIdAndChecksEveryCell) {
  BoardData board(5, 5);
  // The template is red but is added with false, and the V_3 is the other way round, so that the
  // colour checks below can tell the two sources apart.
  auto h2 = BlockTemplate::GetTemplateBlock(EBlockType::H_2, true);
  auto v3 = BlockTemplate::GetTemplateBlock(EBlockType::V_3, false);
  ASSERT_TRUE(board.TryAddBlockFromTemplate(*h2, 0, 0, false));
  ASSERT_TRUE(board.TryAddBlockFromTemplate(*v3, 0, 4, true));
  ASSERT_TRUE(board.TryAddBlockFromTemplate(*h2, 4, 0, false));
  const Rows three = Text(board);

  // One bad cell is enough to refuse the block: here (0,1) is taken while (0,2) is free. The V_3
  // below would need row 5 and the last H_2 column 5, both one past the grid.
  EXPECT_FALSE(board.TryAddBlockFromTemplate(*h2, 0, 1, false));  // on block 1
  EXPECT_FALSE(board.TryAddBlockFromTemplate(*v3, 3, 2, false));  // below the grid
  EXPECT_FALSE(board.TryAddBlockFromTemplate(*h2, 2, 4, false));  // right of the grid
  // A refused add leaves neither a block in the dictionary nor an id in the cells that were free.
  EXPECT_EQ(board.BlockDic().Count(), 3u);
  EXPECT_EQ(Text(board), three);

  // The colour comes from the call, not the template.
  EXPECT_FALSE(board.GetBlock(1)->IsRed());
  EXPECT_TRUE(board.GetBlock(2)->IsRed());

  board.DeleteBlock(1);
  EXPECT_TRUE(board.GetCell(0, 0)->IsEmpty());
  EXPECT_TRUE(board.GetCell(0, 1)->IsEmpty());
  board.DeleteBlock(1);  // already gone: nothing happens
  // Ids 2 and 3 are still in use, so the gap at 1 is filled before 4 is handed out.
  EXPECT_EQ(board.NextBlockID(), 1);
  ASSERT_TRUE(board.TryAddBlockFromTemplate(*h2, 2, 1, false));
  EXPECT_EQ(board.GetBlockIDContainsCell(2, 1), 1);
  // Block order is insertion order, not id order.
  std::vector<int> order;
  for (const BlockData& block : board.BlockDic()) order.push_back(block.BlockID());
  EXPECT_EQ(order, (std::vector<int>{2, 3, 1}));
}

TEST(BoardData, PuttingABlockIgnoresAxesAndMayOverlapItsOwnCells) {
  auto board = BoardFromRows({
      "AA...",
      ".....",
      ".BB..",
  });
  // The target (0,1) is still held by block 1 itself, so its own cells must count as free.
  EXPECT_TRUE(board->TryPutBlockTo(1, 0, 1));
  EXPECT_TRUE(board->TryPutBlockTo(1, 1, 3));   // a horizontal block changes row
  EXPECT_FALSE(board->TryPutBlockTo(1, 2, 1));  // onto B
  // The second cell would need column 5 of a grid that ends at 4.
  EXPECT_FALSE(board->TryPutBlockTo(1, 1, 4));  // off the right border
  EXPECT_FALSE(board->TryPutBlockTo(7, 0, 0));
  EXPECT_EQ(Text(*board), (Rows{
                              ".....",
                              "...AA",
                              ".BB..",
                          }));
}

TEST(BoardData, MovingWithoutCheckOntoAnotherBlockIsLoggedAndLeavesTheBlock) {
  auto board = BoardFromRows({"AA.BB"});
  const Rows start = Text(*board);
  Engine::LogCapture log;
  // Moving to (0,2) needs columns 2 and 3. Column 2 is free, so looking at the first target cell
  // alone would let the move through and overwrite the B at column 3.
  board->DoBlockMoveWithoutCheck(1, 0, 2);  // its second cell would land on B
  board->DoBlockMoveWithoutCheck(2, 0, 4);  // off the grid
  EXPECT_EQ(log.Count("BoardData.DoBlockMoveWithoutCheck: Dest cell is not empty !!! Cells are corrupted"), 2u);
  EXPECT_EQ(Text(*board), start);
  // The same call works when the target is free, again with one cell shared between the old and
  // the new place.
  board->DoBlockMoveWithoutCheck(1, 0, 1);
  EXPECT_EQ(Text(*board), Rows{".AABB"});
}

TEST(BoardData, ClearWayToTheExit) {
  struct Case {
    Rows rows;
    bool clear;
  };
  // On these 5x5 boards the exit is (2,4). In the second case A covers (1,3) and (2,3), so the
  // walk along row 2 from the red block meets it.
  const Case cases[] = {
      {{".....", ".....", "RR...", ".....", "....."}, true},
      {{".....", "...A.", "RR.A.", ".....", "....."}, false},
      // Blocks behind the red block do not matter.
      {{".....", "A....", "ARR..", ".....", "....."}, true},
      // The walk starts at the red block's column even outside the exit row.
      {{"RR...", ".....", ".....", ".....", "....."}, true},
      {{"RR...", ".....", "AA...", ".....", "....."}, false},
      {{".....", ".....", "AA...", ".....", "....."}, false},  // no red block
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BoardFromRows(c.rows)->IsClearToExit(), c.clear) << ::testing::PrintToString(c.rows);
  }
}

TEST(BoardData, FreeRangesCountCellsToTheBorderOrTheNextBlock) {
  auto board = BoardFromRows({
      "......",
      "AAA...",
      "....BB",
      "CC....",
      "CCD...",
      "..D...",
  });
  // Ranges come in the order of the blocks, here ids 1 to 4.
  auto ranges = board->GetAllBlockMoveData();
  ASSERT_EQ(ranges.size(), 4u);
  // Argument order is id, left, right, up, down, matching the fields of BlockMoveableData.
  auto expect = [](uint8_t id, uint8_t l, uint8_t r, uint8_t u, uint8_t d) {
    return BlockMoveableData{id, l, r, u, d};
  };
  EXPECT_EQ(ranges[0], expect(1, 0, 3, 0, 0));
  EXPECT_EQ(ranges[1], expect(2, 4, 0, 0, 0));  // touches the right border
  // A square needs its whole leading edge free: row 3 is open to the right, but D at (4,2) holds
  // back row 4, so the range is 0. Upwards it has row 2 before meeting A in row 1.
  EXPECT_EQ(ranges[2], expect(3, 0, 0, 1, 1));  // above: A; below: open
  EXPECT_EQ(ranges[3], expect(4, 0, 0, 2, 0));  // up to A
  EXPECT_TRUE(ranges[0].IsMoveable());
  EXPECT_EQ(ranges[2].ToLogText(), "MoveableData:BlockID=3 | L0 | R0 | U1 | D1");
  // On a full board the four ranges are 0, which is what makes a block not moveable.
  EXPECT_FALSE(BoardFromRows({"AA", "BB"})->GetAllBlockMoveData()[0].IsMoveable());
}

TEST(BoardData, TypeTokensComeInTheFixedOrder) {
  EXPECT_EQ(BoardFromRows({"AA.B", "CC.B", "CC.B"})->GetUsedBlockTypeString(), "h2v3sq2");
  EXPECT_EQ(BoardFromRows({"...."})->GetUsedBlockTypeString(), "");
  struct Case {
    const char* levelData;
    const char* tokens;
  };
  // Case and the order of the input do not matter, and both comma and bar separate tokens. The
  // word all, even next to other tokens, stands for the seven types, and an unknown token adds
  // nothing.
  const Case cases[] = {
      {"V3,H2", "h2v3"}, {"sq2|h4|H3", "h3h4sq2"}, {"All", "h2h3h4v2v3v4sq2"}, {"h2,aLL", "h2h3h4v2v3v4sq2"}, {"", ""},
      {"x9", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BoardData::GetCanUseBlockTypeStringFromLevelData(c.levelData), c.tokens) << c.levelData;
  }
}

TEST(BoardData, LogWritesIdsInFieldsOfThreeAndTheMovesWhenAsked) {
  auto board = BoardFromRows({"RR.", "..A", "..A"});
  auto moves = std::make_shared<BoardMoves>();
  moves->mBlockMoveDataList = {{2, EMoveDir::Up, 1}, {1, EMoveDir::Right, 1}};
  board->mBoardMoves = moves;
  // Each number takes three places and is followed by a space, also at the end of a row, while the
  // last row has no line break. That is why the moves text starts with one.
  const std::string grid =
      "BoardData:\n"
      "  1   1   0 \n"
      "  0   0   2 \n"
      "  0   0   2 ";
  EXPECT_EQ(board->ToLogText(false), grid);
  EXPECT_EQ(board->ToLogText(true), grid +
                                        "\nBoardMoves:2\n"
                                        "1) block 2 moves Up for 1 steps. \n"
                                        "2) block 1 moves Right for 1 steps. ");
  Engine::LogCapture log;
  board->Log(true);
  EXPECT_EQ(log.Texts(), Rows{board->ToLogText(true)});
}

TEST(BoardData, MovingABoardKeepsItsCellsAndEmptiesTheSource) {
  auto board = BoardFromRows({"RR.", "..."});
  // Blocks point at cells of the grid, so a move has to hand over the cell storage itself. If it
  // copied the cells, the pointers taken here and those inside the red block would refer to the
  // old ones.
  const CellData* cell = board->GetCell(0, 1);
  const BlockData* red = board->GetRedBlock();
  BoardData moved(std::move(*board));
  EXPECT_EQ(moved.GetCell(0, 1), cell);
  EXPECT_EQ(moved.GetRedBlock(), red);
  EXPECT_EQ(red->Cells()[1], cell);
  // The source is left as a 0x0 board, so lookups on it find nothing instead of reaching cells it
  // gave away.
  EXPECT_EQ(board->Row(), 0);
  EXPECT_EQ(board->GetCell(0, 0), nullptr);
  EXPECT_EQ(board->GetBlock(1), nullptr);
  EXPECT_TRUE(board->BlockDic().Empty());
}
