/*
 * Checks that a board turned into a puzzle code comes back as the same picture, that two known
 * boards keep their exact codes, and that a faulty code is refused with its reason. Boards are
 * drawn as rows of text and compared as rows again, so letters and block ids follow reading order,
 * from the top left.
 */
#include <gtest/gtest.h>

#include "board/BoardText.h"
#include "board/PuzzleCode.h"
#include "tests/board/BoardRows.h"

using DataOfBoard::BoardText;
using DataOfBoard::PuzzleCode;
using Rows = std::vector<std::string>;

namespace {

const Rows kEveryType = {
    "AAB.CC",  //
    "..BDDD",  //
    "RRB..E",  //
    "FFFF.E",  //
    "GG.HHE",  //
    "GG.HH.",
};

}  // namespace

TEST(PuzzleCode, AFixedBoardHasAFixedCode) {
  // Codes are shared between versions: these must never change.
  EXPECT_EQ(PuzzleCode::Encode(*BoardFromRows(kEveryType)), "1GGFQEAKQBTBwc");
  // The two letters after the leading 1 go with the size: GG for the 6x6 board above, FF for this
  // 5x5 one.
  EXPECT_EQ(PuzzleCode::Encode(*BoardFromRows({".....", ".....", "RR...", ".....", "....."})), "1FFAAAAAACQ");
}

TEST(PuzzleCode, BoardsOfEverySizeComeBackAsTheyWere) {
  // The sizes run from 5 to 8, and the last board has an upright red block off the left edge. The
  // letters are drawn in reading order, as decoding hands them out; otherwise the rows would
  // differ even for the same picture.
  const std::vector<Rows> boards = {
      kEveryType,
      {"A....", "A.BB.", "RR..C", "....C", "DDD.."},
      {"AA.....", "B..CC..", "B..DD.E", "RR....E", ".FFF..E", ".....GG", "HHHH..."},
      {"A.......", "A..BBB..", "A...CC..", "RR..CC.D", "EE.....D", "..FFFF..", "G.......", "G......."},
      {".....", ".....", "....R", "....R", "....."},
  };
  for (const Rows& rows : boards) {
    const auto board = BoardFromRows(rows);
    const std::string code = PuzzleCode::Encode(*board);
    // The decoder refuses any character outside this set, so an encoder that strayed from it would
    // write codes that cannot be read back.
    EXPECT_EQ(code.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_"),
              std::string::npos)
        << code;
    std::string error;
    const auto back = PuzzleCode::Decode(code, &error);
    ASSERT_TRUE(back) << code << ": " << error;
    EXPECT_EQ(BoardText::ToRows(*back), rows) << code;
  }
}

TEST(PuzzleCode, ABoardInPlayGetsTheCodeOfItsPicture) {
  // Block ids follow the start; after moves they are out of reading order.
  auto board = BoardFromRows(kEveryType);
  // Block 6 is E, which leaves row 2 for rows 3 to 5. F in row 3 is then met before E, so F, still
  // block 7 on the played board, is number 6 after decoding. Moving C left leaves its number as it
  // was.
  ASSERT_TRUE(board->TryBlockMoveDown(6));
  ASSERT_TRUE(board->TryBlockMoveLeft(3));
  const auto back = PuzzleCode::Decode(PuzzleCode::Encode(*board));
  ASSERT_TRUE(back);
  // The same picture, its letters given in reading order.
  EXPECT_EQ(BoardText::ToRows(*back), BoardText::ToRows(*BoardFromRows(BoardText::ToRows(*board))));
  EXPECT_EQ(board->GetBlockContainsCell(3, 0)->BlockID(), 7);
  EXPECT_EQ(back->GetBlockContainsCell(3, 0)->BlockID(), 6) << "numbered in reading order";
}

TEST(PuzzleCode, WhatIsNoPuzzleIsRefusedWithItsReason) {
  struct Case {
    std::string code;
    const char* error;
  };
  // A code that stops early is not an error in itself: the bare size "1FF" reads as an empty board
  // and fails only for want of a red block. The last two codes differ by a single A, which pushes
  // the final block from the last cell to beyond it.
  const Case cases[] = {
      {"", "not a puzzle code"},
      {"2GGEUBCAgJZ", "not a puzzle code"},
      {"1GGEU BCA", "a puzzle code has only letters, digits, - and _, not ' '"},
      {"1GFAAAAAACQ", "the board must be square, 5 to 8 cells a side"},
      {"1EEAAAAAACQ", "the board must be square, 5 to 8 cells a side"},
      {"1JJAAAAAACQ", "the board must be square, 5 to 8 cells a side"},
      {"1FF", "the board has no red block"},
      {"1FFmQ", "the board has more than one red block"},
      {"1FFg", "the code names no block type at row 0, column 0"},
      // An H_4 from the fourth column runs off a 5x5 board.
      {"1FFAAM", "the block at row 0, column 3 overlaps another or leaves the board"},
      // A V_2 in the bottom row.
      {"1FFAAAAAACQAAAAAAAE", "the block at row 4, column 4 overlaps another or leaves the board"},
      {"1FFAAAAAACQAAAAAAAAE", "the code goes on past the board's last cell"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_EQ(PuzzleCode::Decode(c.code, &error), nullptr) << c.code;
    EXPECT_EQ(error, c.error) << c.code;
  }
}
