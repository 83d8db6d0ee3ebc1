/*
 * Checks the verdict on a board's stored solution: an empty text when the moves bring the red
 * block to the exit, otherwise the first problem found. Each case draws a board, attaches a move
 * list or none, and asks for the problem. The board must look the same afterwards.
 */
#include <optional>

#include <gtest/gtest.h>

#include "board/BoardData.h"
#include "tests/board/BoardRows.h"

using DataOfBoard::BoardMoves;
using EMoveDir = GlobalDefine::EMoveDir;
using Move = BoardMoves::BlockMoveData;

namespace {

// Block 1 (A) has to go up before the red block (2) can run to the exit.
const std::vector<std::string> kLevel = {"......", "..A...", "RRA...", "......", "....BB", "......"};

// Without a value the board's move list is left alone, while an empty vector attaches a list with
// no moves. Both must be reported as no stored solution. The rows have to draw a valid board,
// since it is used at once.
std::unique_ptr<DataOfBoard::BoardData> WithMoves(const std::vector<std::string>& rows,
                                                  std::optional<std::vector<Move>> moves) {
  auto board = BoardFromRows(rows);
  if (moves) {
    auto list = std::make_shared<BoardMoves>();
    list->mBlockMoveDataList = std::move(*moves);
    board->mBoardMoves = list;
  }
  return board;
}

}  // namespace

// The one replay rule the batch check and the content checker share.
TEST(StoredSolution, ReplayNamesWhatKeepsTheRedBlockOffTheExit) {
  // In kLevel the red block covers columns 0 and 1. Four steps right bring it to columns 4 and 5,
  // on the exit; three leave it one cell short. Moves are counted from 1 in the messages.
  const struct {
    const char* what;
    std::vector<std::string> rows;
    std::optional<std::vector<Move>> moves;
    std::string problem;
  } cases[] = {
      {"a working solution", kLevel, std::vector<Move>{{1, EMoveDir::Up, 1}, {2, EMoveDir::Right, 4}}, ""},
      {"no move list", kLevel, std::nullopt, "no stored solution"},
      {"an empty move list", kLevel, std::vector<Move>{}, "no stored solution"},
      {"an empty move list, the red block already out",
       {"......", "..A...", "..A.RR", "......", "....BB", "......"},
       std::vector<Move>{},
       "no stored solution"},
      {"no red block",
       {"......", "..A...", "..A...", "......", "....BB", "......"},
       std::vector<Move>{{1, EMoveDir::Up, 1}},
       "no red block"},
      {"a direction that is none of the four", kLevel, std::vector<Move>{{1, EMoveDir::None, 1}},
       "the stored solution's move 1 (block 1 None 1) has no direction"},
      {"a blocked move", kLevel, std::vector<Move>{{1, EMoveDir::Up, 1}, {2, EMoveDir::Left, 1}},
       "the stored solution's move 2 (block 2 Left 1) is blocked"},
      {"a solution that stops short", kLevel, std::vector<Move>{{1, EMoveDir::Up, 1}, {2, EMoveDir::Right, 3}},
       "the stored solution leaves the red block off the exit"},
  };
  for (const auto& c : cases) {
    auto board = WithMoves(c.rows, c.moves);
    ASSERT_TRUE(board) << c.what;
    // The text from before the call would expose a replay that moved the real blocks, including
    // one that stopped halfway at a blocked move.
    const std::string before = board->ToLogText(true);
    EXPECT_EQ(board->StoredSolutionProblem(), c.problem) << c.what;
    EXPECT_EQ(board->ToLogText(true), before) << c.what << ": the board itself does not move";
  }
}
