/*
 * Checks how the builder picks and places random blocks: the cells each type takes, the shuffled
 * list of types to try, and the adding of one block to a board. Randomness comes from a seeded
 * BuildRandom handed to each call, so a seed fixes the outcome.
 */
#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "solver/search/AutomaticBoardBuilder.h"
#include "tests/board/BoardRows.h"

using DataOfBoard::BoardData;
using EBlockType = GlobalDefine::EBlockType;

TEST(BlockPlacement, BlockSizes) {
  // None and Max are no real blocks and take 0 cells, as does the value 200 below, which lies
  // outside the named types.
  const std::pair<EBlockType, int> sizes[] = {
      {EBlockType::None, 0}, {EBlockType::H_2, 2}, {EBlockType::H_3, 3}, {EBlockType::H_4, 4}, {EBlockType::V_2, 2},
      {EBlockType::V_3, 3},  {EBlockType::V_4, 4}, {EBlockType::SQ_2, 4}, {EBlockType::Max, 0},
  };
  for (auto [type, size] : sizes) EXPECT_EQ(AutomaticBoardBuilder::GetTypeUseCellCount(type), size);
  EXPECT_EQ(AutomaticBoardBuilder::GetTypeUseCellCount(static_cast<EBlockType>(200)), 0);
}

TEST(BlockPlacement, TheTypeOrderIsAShuffleOfTheAllowedTypes) {
  BuildRandom random(7);
  std::set<std::vector<EBlockType>> orders;
  for (int i = 0; i < 20; ++i) {
    auto all = AutomaticBoardBuilder::MakeBlockTypeRandomList(random, {});
    // The order goes into the set before sorting, which would make all twenty lists equal.
    orders.insert(all);
    std::ranges::sort(all);
    EXPECT_EQ(all, (std::vector<EBlockType>{EBlockType::H_2, EBlockType::H_3, EBlockType::H_4, EBlockType::V_2,
                                            EBlockType::V_3, EBlockType::V_4, EBlockType::SQ_2}));
  }
  EXPECT_GT(orders.size(), 10u);

  // The list names types to leave out: seven less two leaves five.
  const EBlockType excluded[] = {EBlockType::SQ_2, EBlockType::H_4};
  auto five = AutomaticBoardBuilder::MakeBlockTypeRandomList(random, excluded);
  EXPECT_EQ(five.size(), 5u);
  EXPECT_EQ(std::ranges::count(five, EBlockType::SQ_2) + std::ranges::count(five, EBlockType::H_4), 0);
}

TEST(BlockPlacement, ASingleEmptyCellTakesNoBlock) {
  // The only gap is row 2, column 3, and the smallest block needs two cells. The unchanged count
  // shows that a failed try leaves nothing behind.
  auto full = BoardFromRows({"AABB", "CCDD", "RRE.", "FFEG", "HHHG"});
  ASSERT_TRUE(full);
  BuildRandom random(1);
  const size_t blocks = full->BlockDic().Count();
  EXPECT_FALSE(AutomaticBoardBuilder::AddOneRandBlockToBoard(*full, random, {}));
  EXPECT_EQ(full->BlockDic().Count(), blocks);
}

TEST(BlockPlacement, AnAddedBlockIsNotRedAndOfAnAllowedType) {
  // Despite its name this is the exclusion list; what remains is V_2, V_3 and V_4.
  const EBlockType onlyVertical[] = {EBlockType::H_2, EBlockType::H_3, EBlockType::H_4, EBlockType::SQ_2};
  for (uint32_t seed = 0; seed < 20; ++seed) {
    BuildRandom random(seed);
    auto board = BoardFromRows({"......", "......", "RR....", "......", "......", "......"});
    ASSERT_TRUE(AutomaticBoardBuilder::AddOneRandBlockToBoard(*board, random, onlyVertical));
    ASSERT_EQ(board->BlockDic().Count(), 2u);
    for (const auto& block : board->BlockDic()) {
      // The red block is an H_2, one of the excluded types, so it must be skipped.
      if (block.IsRed()) continue;
      EXPECT_TRUE(block.Type() == EBlockType::V_2 || block.Type() == EBlockType::V_3 || block.Type() == EBlockType::V_4);
    }
  }
}

TEST(BlockPlacement, TheSameSeedPlacesTheSameBlocks) {
  // Each call starts from a new generator and a new board, so only the seed can make a difference.
  // Fewer than six blocks may land, as failed tries are not counted.
  auto fill = [](uint32_t seed) {
    BuildRandom random(seed);
    auto board = BoardFromRows({"......", "......", "RR....", "......", "......", "......"});
    for (int i = 0; i < 6; ++i) AutomaticBoardBuilder::AddOneRandBlockToBoard(*board, random, {});
    return DataOfBoard::BoardText::ToRows(*board);
  };
  EXPECT_EQ(fill(42), fill(42));
  EXPECT_NE(fill(42), fill(43));
}
