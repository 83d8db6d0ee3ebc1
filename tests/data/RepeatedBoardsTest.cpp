/*
 * Checks that repeated puzzles are recognised by where the blocks stand. Layout turns a board into
 * a text that can be compared, and Find reads the level files of a folder in the order of the ids
 * it is given and reports each later level with the first one that has the same board. The first
 * test compares layouts of boards built block by block; the second goes through written level
 * files.
 */
#include <gtest/gtest.h>

#include "board/BlockTemplate.h"
#include "board/BoardText.h"
#include "authoring/checks/RepeatedBoards.h"
#include "engine/io/BinaryWriter.h"
#include "tests/support/TempFolder.h"

namespace {

using DataOfBoard::BoardData;
using EBlockType = GlobalDefine::EBlockType;

struct Placement {
  EBlockType type;
  uint8_t row, col;
  bool red;
};

// The blocks placed in the order given, so ids follow that order.
std::unique_ptr<BoardData> Place(const std::vector<Placement>& blocks) {
  auto board = std::make_unique<BoardData>(6, 6);
  for (const Placement& p : blocks) {
    // A block that does not fit fails the test here, where otherwise two boards missing the same
    // block could compare equal.
    EXPECT_TRUE(board->TryAddBlockFromTemplate(*DataOfBoard::BlockTemplate::GetTemplateBlock(p.type, p.red), p.row,
                                               p.col, p.red));
  }
  return board;
}

}  // namespace

TEST(RepeatedBoards, ThePuzzleCountsNotTheBlockIds) {
  const Placement red{EBlockType::H_2, 2, 0, true}, wall{EBlockType::V_3, 1, 3, false},
      square{EBlockType::SQ_2, 4, 0, false};
  const std::string layout = RepeatedBoards::Layout(*Place({red, wall, square}));
  EXPECT_EQ(layout, RepeatedBoards::Layout(*Place({square, wall, red})));
  EXPECT_NE(layout, RepeatedBoards::Layout(*Place({red, {EBlockType::V_3, 0, 3, false}, square})))
      << "a block one cell away is another puzzle";
  EXPECT_NE(layout, RepeatedBoards::Layout(*Place({{EBlockType::H_2, 2, 0, false}, wall, square})))
      << "the red block is told apart";
  // Both boards fill the same four cells of row 4, but two short blocks move differently from one
  // long one, so the layout has to keep where each block ends.
  EXPECT_NE(RepeatedBoards::Layout(*Place({{EBlockType::H_2, 4, 0, false}, {EBlockType::H_2, 4, 2, false}})),
            RepeatedBoards::Layout(*Place({{EBlockType::H_4, 4, 0, false}})));
}

TEST(RepeatedBoards, FindsTheLaterLevelsOfABoardInTheOrderGiven) {
  TempFolder folder;
  auto write = [&](uint16_t id, const std::vector<std::string>& rows) {
    Engine::BinaryWriter bw;
    DataOfBoard::BoardText::FromRows(rows)->WriteToStream(bw);
    folder.Write(std::to_string(id) + ".bytes", std::string(bw.Bytes().begin(), bw.Bytes().end()));
  };
  // Levels 1, 3 and 5 share one board; 2 and 4 share another, with the upright block one column
  // further left.
  write(1, {".....", "...A.", "RR.A.", ".....", "....."});
  write(2, {".....", "..A..", "RRA..", ".....", "....."});
  write(3, {".....", "...A.", "RR.A.", ".....", "....."});
  write(4, {".....", "..A..", "RRA..", ".....", "....."});
  write(5, {".....", "...A.", "RR.A.", ".....", "....."});
  folder.Write("6.bytes", "damaged");
  // The damaged level 6 and level 7, which has no file, are passed over without ending the search.
  // Level 5 is matched with level 1, the first of its kind, and not with level 3.
  const auto repeats = RepeatedBoards::Find({1, 2, 3, 4, 5, 6, 7}, folder.Path().string());
  ASSERT_EQ(repeats.size(), 3u);
  EXPECT_EQ((std::vector<std::pair<int, int>>{{repeats[0].mLevelID, repeats[0].mFirstLevelID},
                                              {repeats[1].mLevelID, repeats[1].mFirstLevelID},
                                              {repeats[2].mLevelID, repeats[2].mFirstLevelID}}),
            (std::vector<std::pair<int, int>>{{3, 1}, {4, 2}, {5, 1}}));
}
