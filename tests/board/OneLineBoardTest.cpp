/*
 * Checks the one-line notation of a 6x6 board in both directions. A good line is read into a
 * board, compared as rows of text and written back; a bad one must yield no board and an exact
 * reason, and a board the notation cannot express is written as an empty string.
 */
#include <gtest/gtest.h>

#include "board/BoardText.h"
#include "board/OneLineBoard.h"

using DataOfBoard::BoardText;
using DataOfBoard::OneLineBoard;

// A line reads into the board it draws and writes back as itself (its
// letters renamed in block order); 'o' reads as empty.
TEST(OneLineBoard, ReadsAndWritesTheNotation) {
  // Six characters make a row, so the red A's at positions 14 and 15 land in row 2, columns 2 and
  // 3. In the rows they become R, and the other letters move down by one: B reads as A, C as B.
  const std::string line = "BBoCCDEF...DEFAAoDGGGH....IH....IJJJ";
  std::string error;
  const auto board = OneLineBoard::FromLine(line, &error);
  ASSERT_TRUE(board) << error;
  EXPECT_EQ(BoardText::ToRows(*board),
            (std::vector<std::string>{"AA.BBC", "DE...C", "DERR.C", "FFFG..", "..HG..", "..HIII"}));
  // Only 'o' has to change, because the other letters of this line already appear in block order.
  std::string written = line;
  for (char& c : written) c = c == 'o' ? '.' : c;
  EXPECT_EQ(OneLineBoard::ToLine(*board), written);
  EXPECT_EQ(OneLineBoard::ToLine(*OneLineBoard::FromLine(written)), written);
}

TEST(OneLineBoard, RefusesWhatOurBoardsOrTheNotationCannotHold) {
  struct Case {
    std::string line;
    std::string reason;
  };
  // Each line breaks one rule, so the reason can be compared in full.
  const Case cases[] = {
      {"BBoCCDEFoGoDEFAAoDHHHIoJKKLLIoJooMM", "a line holds 36 cells, this one 35"},
      {"BBxCCDEFoGoDEFAAoDHHHIoJKKLLIoJooMMM", "walls (x) have no place on our boards"},
      {"BBoCCDEFoGoDEFooo.HHHIoJKKLLIoJooMMM", "there is no red block A"},
      {"BB.CC.......AA....DDDD..............", "every block must be two or three cells in a straight line"},
      {"AA................BB................", "the red block A must be two cells across the third row"},
      {"BB.CC.......AA....b.................",
       "'b' is no cell: '.' or 'o' is empty, A the red block, B-Z the others"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(OneLineBoard::FromLine(c.line, &error)) << c.line;
    EXPECT_EQ(error, c.reason) << c.line;
  }
  // Boards of other sizes or with blocks the notation lacks have no line.
  EXPECT_EQ(OneLineBoard::ToLine(*BoardText::FromRows({".....", ".....", "RR...", ".....", "....."})), "");
  // The size fits here, but the 2x2 square is no straight block.
  EXPECT_EQ(OneLineBoard::ToLine(
                *BoardText::FromRows({"......", "......", "RR.AA.", "...AA.", "......", "......"})),
            "");
}
