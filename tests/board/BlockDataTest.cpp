/*
 * Checks single blocks apart from a board: the templates built for a block type, and the list of
 * cells a block holds. GetTemplateBlock yields a block with id 0 whose cells are offsets from
 * (0,0), while the BlockData tests hand in cells of their own by pointer and watch the block write
 * its id into them. Refused calls show up as log text, so a LogCapture is set up ahead of the
 * calls whose messages are compared.
 */
#include <gtest/gtest.h>

#include "board/BlockData.h"
#include "board/BlockTemplate.h"
#include "engine/log/LogCapture.h"

using namespace DataOfBoard;
using EBlockType = GlobalDefine::EBlockType;

namespace {

// Keeps the order of the block's list, so a comparison with the result fails on a wrong order as
// well as on a wrong cell.
std::vector<std::pair<int, int>> Positions(const BlockData& block) {
  std::vector<std::pair<int, int>> positions;
  for (const CellData* cell : block.Cells()) positions.emplace_back(cell->mRow, cell->mCol);
  return positions;
}

}  // namespace

TEST(BlockTemplate, EveryTypeHasItsShapeInOrderAndItsAxes) {
  using P = std::vector<std::pair<int, int>>;
  struct Case {
    EBlockType type;
    P cells;
    bool horizontal;
    bool vertical;
  };
  const Case cases[] = {
      {EBlockType::H_2, {{0, 0}, {0, 1}}, true, false},
      {EBlockType::H_3, {{0, 0}, {0, 1}, {0, 2}}, true, false},
      {EBlockType::H_4, {{0, 0}, {0, 1}, {0, 2}, {0, 3}}, true, false},
      {EBlockType::V_2, {{0, 0}, {1, 0}}, false, true},
      {EBlockType::V_3, {{0, 0}, {1, 0}, {2, 0}}, false, true},
      {EBlockType::V_4, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}, false, true},
      {EBlockType::SQ_2, {{0, 0}, {0, 1}, {1, 0}, {1, 1}}, true, true},
  };
  for (const Case& c : cases) {
    auto block = BlockTemplate::GetTemplateBlock(c.type, true);
    // ASSERT rather than EXPECT, because the checks below dereference the block.
    ASSERT_TRUE(block) << GlobalDefine::Name(c.type);
    EXPECT_EQ(block->BlockID(), 0);
    EXPECT_TRUE(block->IsRed());
    EXPECT_EQ(block->Type(), c.type);
    EXPECT_EQ(Positions(*block), c.cells) << GlobalDefine::Name(c.type);
    EXPECT_EQ(BlockData::CanMoveHorizontally(c.type), c.horizontal);
    EXPECT_EQ(BlockData::CanMoveVertically(c.type), c.vertical);
  }
}

TEST(BlockTemplate, TypesWithoutAShapeLogAndGiveNull) {
  Engine::LogCapture log;
  EXPECT_EQ(BlockTemplate::GetTemplateBlock(EBlockType::None, false), nullptr);
  EXPECT_EQ(BlockTemplate::GetTemplateBlock(EBlockType::Max, false), nullptr);
  // 42 lies outside the named types, so the message falls back to the number.
  EXPECT_EQ(BlockTemplate::GetTemplateBlock(static_cast<EBlockType>(42), false), nullptr);
  EXPECT_EQ(log.Texts(), (std::vector<std::string>{"Create Block Failed:None", "Create Block Failed:Max",
                                                   "Create Block Failed:42"}));
  EXPECT_FALSE(BlockData::CanMoveHorizontally(EBlockType::None));
  EXPECT_FALSE(BlockData::CanMoveVertically(EBlockType::Max));
}

TEST(BlockData, AddCellStampsTheIdAndRefusesTheSameCellTwice) {
  BlockData block(5, false, EBlockType::H_2);
  CellData a(1, 2), b(1, 3), lookalike(1, 2);
  Engine::LogCapture log;
  block.AddCell(&a);
  block.AddCell(&b);
  block.AddCell(&a);
  EXPECT_EQ(log.Texts(), std::vector<std::string>{"BlockData.AddCell : Already contains this cell : 1,2"});
  EXPECT_EQ(block.Cells().size(), 2u);
  EXPECT_EQ(a.mBlockID, 5);
  // Identity, not coordinates, decides HasCell(cell).
  EXPECT_TRUE(block.HasCell(&a));
  EXPECT_FALSE(block.HasCell(&lookalike));
  EXPECT_TRUE(block.HasCell(1, 2));
  EXPECT_FALSE(block.HasCell(2, 1));

  block.RemoveAllCells();
  EXPECT_TRUE(block.Cells().empty());
  // Clearing the block also resets the ids stamped into its cells; a cell left with id 5 would
  // still look occupied.
  EXPECT_TRUE(a.IsEmpty());
  EXPECT_TRUE(b.IsEmpty());
}

TEST(BlockData, CornerCellsIgnoreListOrder) {
  BlockData block(2, false, EBlockType::SQ_2);
  // Listed bottom right, top right, bottom left, top left, so taking the first cell as the corner
  // would fail. The top left cell (3,2) is the origin of the template below: (4,3) becomes (1,1).
  CellData cells[] = {{4, 3}, {3, 3}, {4, 2}, {3, 2}};
  for (CellData& cell : cells) block.AddCell(&cell);
  EXPECT_EQ(block.GetLeftTopCell(), &cells[3]);
  EXPECT_EQ(block.GetLeftBottomCell(), &cells[2]);

  auto normalized = block.CreateNormalizedTemplate();
  EXPECT_EQ(normalized->BlockID(), 2);
  EXPECT_EQ(normalized->Type(), EBlockType::SQ_2);
  // Offsets in the order of the block's own cells, on fresh cell objects.
  EXPECT_EQ(Positions(*normalized), (std::vector<std::pair<int, int>>{{1, 1}, {0, 1}, {1, 0}, {0, 0}}));
  EXPECT_FALSE(normalized->HasCell(&cells[0]));
}

TEST(BlockData, CornersOfAnEmptyBlockLogAndGiveNull) {
  BlockData block(7, false, EBlockType::V_2);
  Engine::LogCapture log;
  EXPECT_EQ(block.GetLeftTopCell(), nullptr);
  EXPECT_EQ(block.GetLeftBottomCell(), nullptr);
  // With no corner to measure from, the template comes out empty instead of null. Its request for
  // the top left cell accounts for the second of the two messages counted below.
  EXPECT_TRUE(block.CreateNormalizedTemplate()->Cells().empty());
  EXPECT_EQ(log.Count("BlockData.GetLeftTopCell : No cell in this block: 7"), 2u);
  EXPECT_EQ(log.Count("BlockData.GetLeftBottomCell : No cell in this block: 7"), 1u);
}
