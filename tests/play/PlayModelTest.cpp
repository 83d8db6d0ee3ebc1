/*
 * Checks the rules of a play: which slides count as moves, what undo and restart bring back, how a
 * result is rated and which signals are sent. Each test builds a PlayModel from a board drawn as
 * text, feeds it slides through Apply and reads the returned step, the move count or the board
 * turned back into text. The model carries its state from slide to slide, so each slide must start
 * where the one before left the block.
 */
#include <gtest/gtest.h>

#include "board/BoardText.h"
#include "play/PlayModel.h"
#include "tests/board/BoardRows.h"

using EStep = PlayModel::EStep;
using Rows = std::vector<std::string>;

namespace {

// Block 1 (A) is a V_3 in front of the exit, 2 the red block, 3 (B) an H_2.
const Rows kBoard = {
    "....A.",  //
    "....A.",  //
    "RR..A.",  //
    "......",  //
    "BB....",  //
    "......",
};

// Block 1 is a square, 2 the red block.
const Rows kSquare = {
    "..SS..",  //
    "..SS..",  //
    "RR....",  //
    "......",  //
    "......",  //
    "......",
};

// Rows and columns are those of the block's top left cell, counted from 0, so the V_3 at rows 0 to
// 2 clears the red block's row by going to row 3.
PlaySlide Slide(uint8_t id, uint8_t fromRow, uint8_t fromCol, uint8_t toRow, uint8_t toCol) {
  return {id, fromRow, fromCol, toRow, toCol};
}

}  // namespace

TEST(PlayModel, SlidesCountAsMovesByBlockAndAxis) {
  struct Case {
    const char* name;
    const Rows& board;
    std::vector<PlaySlide> slides;
    std::vector<EStep> steps;
    int moves;
    bool won;
  };
  // A slide opens a new move unless it goes on with the same block on the same axis. Coming back
  // onto the last counted board is Unchanged: in that case block 3 goes 0 → 2 (counted), 2 → 0
  // (Continued) and 0 → 2, which restores the counted board. Coming back to the board before the
  // move is still Continued. A slide is refused if it leaves the block's axis or the grid, meets
  // another block, starts at the wrong cell, names no block or follows a win.
  const Case cases[] = {
      {"one slide", kBoard, {Slide(2, 2, 0, 2, 2)}, {EStep::NewMove}, 1, false},
      {"two goes of one block one way", kBoard, {Slide(2, 2, 0, 2, 1), Slide(2, 2, 1, 2, 2)},
       {EStep::NewMove, EStep::Continued}, 1, false},
      {"there and back is still the one move", kBoard, {Slide(2, 2, 0, 2, 2), Slide(2, 2, 2, 2, 0)},
       {EStep::NewMove, EStep::Continued}, 1, false},
      {"another block between breaks the run", kBoard,
       {Slide(2, 2, 0, 2, 1), Slide(3, 4, 0, 4, 1), Slide(2, 2, 1, 2, 2)},
       {EStep::NewMove, EStep::NewMove, EStep::NewMove}, 3, false},
      {"let go in place", kBoard, {Slide(2, 2, 0, 2, 0)}, {EStep::Unchanged}, 0, false},
      {"let go in place after coming back", kBoard,
       {Slide(2, 2, 0, 2, 1), Slide(2, 2, 1, 2, 0), Slide(2, 2, 0, 2, 0)},
       {EStep::NewMove, EStep::Continued, EStep::Unchanged}, 1, false},
      {"back onto the last counted board", kBoard,
       {Slide(2, 2, 0, 2, 1), Slide(3, 4, 0, 4, 2), Slide(3, 4, 2, 4, 0), Slide(3, 4, 0, 4, 2)},
       {EStep::NewMove, EStep::NewMove, EStep::Continued, EStep::Unchanged}, 2, false},
      {"a square down then right is two moves", kSquare, {Slide(1, 0, 2, 1, 2), Slide(1, 1, 2, 1, 3)},
       {EStep::NewMove, EStep::NewMove}, 2, false},
      {"across the axis", kBoard, {Slide(1, 0, 4, 0, 3)}, {EStep::Refused}, 0, false},
      {"through another block", kBoard, {Slide(2, 2, 0, 2, 4)}, {EStep::Refused}, 0, false},
      {"off the grid", kBoard, {Slide(3, 4, 0, 4, 5)}, {EStep::Refused}, 0, false},
      {"not where the block is", kBoard, {Slide(2, 2, 1, 2, 2)}, {EStep::Refused}, 0, false},
      {"no such block", kBoard, {Slide(9, 0, 0, 0, 1)}, {EStep::Refused}, 0, false},
      {"a square on both axes at once", kSquare, {Slide(1, 0, 2, 1, 3)}, {EStep::Refused}, 0, false},
      {"the win", kBoard, {Slide(1, 0, 4, 3, 4), Slide(2, 2, 0, 2, 4)}, {EStep::NewMove, EStep::NewMove}, 2, true},
      {"onto the exit in two goes counts the first", kBoard,
       {Slide(1, 0, 4, 3, 4), Slide(2, 2, 0, 2, 2), Slide(2, 2, 2, 2, 4)},
       {EStep::NewMove, EStep::NewMove, EStep::Continued}, 2, true},
      {"nothing moves after the win", kBoard,
       {Slide(1, 0, 4, 3, 4), Slide(2, 2, 0, 2, 4), Slide(3, 4, 0, 4, 1)},
       {EStep::NewMove, EStep::NewMove, EStep::Refused}, 2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayModel play(*BoardFromRows(c.board), 2);
    std::vector<EStep> steps;
    for (const PlaySlide& slide : c.slides) steps.push_back(play.Apply(slide));
    EXPECT_EQ(steps, c.steps);
    EXPECT_EQ(play.Moves(), c.moves);
    EXPECT_EQ(play.IsWon(), c.won);
    // The history holds the starting board and one entry for each counted move, so continuations
    // must not lengthen it.
    EXPECT_EQ(play.History().size(), static_cast<size_t>(c.moves) + 1);
  }
}

TEST(PlayModel, ARefusedSlideLeavesTheBoardAsItWas) {
  PlayModel play(*BoardFromRows(kBoard), 2);
  play.Apply(Slide(2, 2, 0, 2, 4));
  play.Apply(Slide(1, 0, 4, 0, 3));
  // Comparing the whole board as text also catches a block that was moved part of the way before
  // the refusal.
  EXPECT_EQ(DataOfBoard::BoardText::ToRows(play.Board()), kBoard);
}

TEST(PlayModel, UndoStepsBackOverOneMoveWithItsContinuations) {
  PlayModel play(*BoardFromRows(kBoard), 2);
  EXPECT_FALSE(play.Undo());
  play.Apply(Slide(3, 4, 0, 4, 1));
  play.Apply(Slide(2, 2, 0, 2, 1));
  // This slide continues the second move, so the single undo below takes the red block from column
  // 2 to 0, not to 1.
  play.Apply(Slide(2, 2, 1, 2, 2));
  ASSERT_EQ(play.Moves(), 2);
  EXPECT_TRUE(play.Undo());
  EXPECT_EQ(play.Moves(), 1);
  EXPECT_EQ(DataOfBoard::BoardText::ToRows(play.Board()),
            (Rows{"....A.", "....A.", "RR..A.", "......", ".BB...", "......"}));
  // After an undo the same block counts again.
  EXPECT_EQ(play.Apply(Slide(3, 4, 1, 4, 2)), EStep::NewMove);
  EXPECT_EQ(play.Moves(), 2);
  // Two moves are on record, so two undos succeed and the third finds only the starting board and
  // reports false.
  EXPECT_TRUE(play.Undo());
  EXPECT_TRUE(play.Undo());
  EXPECT_FALSE(play.Undo());
  EXPECT_EQ(play.Moves(), 0);
  EXPECT_EQ(DataOfBoard::BoardText::ToRows(play.Board()), kBoard);
}

TEST(PlayModel, AWonPlayKeepsItsResult) {
  PlayModel play(*BoardFromRows(kBoard), 2);
  play.Apply(Slide(1, 0, 4, 3, 4));
  play.Apply(Slide(2, 2, 0, 2, 4));
  // A win closes the play to undo as well as to slides; only Restart opens it again.
  EXPECT_FALSE(play.Undo());
  EXPECT_EQ(play.Moves(), 2);
  play.Restart();
  EXPECT_FALSE(play.IsWon());
  EXPECT_EQ(play.Moves(), 0);
  EXPECT_EQ(play.History().size(), 1u);
  EXPECT_EQ(DataOfBoard::BoardText::ToRows(play.Board()), kBoard);
}

TEST(PlayModel, StarsAndBestAgainstTheShortestLength) {
  struct Case {
    int moves;
    std::optional<int> shortest;
    int stars;
  };
  // Against a shortest length of 10, up to 12 moves earn three stars, 13 to 15 two and more than
  // that one. Fewer moves than the shortest still earn three, a length of 0 is accepted, and
  // without a known length there are no stars.
  const Case cases[] = {{8, 10, 3},  {10, 10, 3}, {12, 10, 3}, {13, 10, 2}, {15, 10, 2},
                        {16, 10, 1}, {40, 10, 1}, {0, 0, 3},   {5, std::nullopt, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(PlayModel::StarsFor(c.moves, c.shortest), c.stars) << c.moves;
  }
  PlayModel play(*BoardFromRows(kBoard), 2);
  play.Apply(Slide(1, 0, 4, 3, 4));
  play.Apply(Slide(2, 2, 0, 2, 4));
  EXPECT_EQ(play.Stars(), 3);
  EXPECT_TRUE(play.IsBest());
  // The same two moves against a shortest length of 1: the result is best only if it does not
  // exceed that length.
  PlayModel longer(*BoardFromRows(kBoard), 1);
  longer.Apply(Slide(1, 0, 4, 3, 4));
  longer.Apply(Slide(2, 2, 0, 2, 4));
  EXPECT_FALSE(longer.IsBest());
  PlayModel unknown(*BoardFromRows(kBoard));
  EXPECT_EQ(unknown.Stars(), 0);
  EXPECT_FALSE(unknown.IsBest());
}

// The index says how many stored moves lead to the present board. It compares boards and not the
// moves played, so block 1 reaches index 1 in two goes, 0 → 2 and 2 → 3, though the stored move
// goes 3 at once. The board between them is not on the path and gives no index.
TEST(PlayModel, PathIndexFindsTheBoardOnTheStoredSolution) {
  DataOfBoard::BoardMoves solution;
  solution.mBlockMoveDataList = {{1, GlobalDefine::EMoveDir::Down, 3}, {2, GlobalDefine::EMoveDir::Right, 4}};
  PlayModel play(*BoardFromRows(kBoard), 2);
  EXPECT_EQ(play.PathIndex(solution), 0u);
  play.Apply(Slide(1, 0, 4, 2, 4));
  EXPECT_EQ(play.PathIndex(solution), std::nullopt);
  play.Apply(Slide(1, 2, 4, 3, 4));
  EXPECT_EQ(play.PathIndex(solution), 1u);
  play.Apply(Slide(3, 4, 0, 4, 1));
  EXPECT_EQ(play.PathIndex(solution), std::nullopt);
}

TEST(PlayModel, PutDownTextNamesTheBlockAndItsAxis) {
  EXPECT_EQ(PlayModel::PutDownText(Slide(7, 2, 1, 2, 2)), "7|h");
  EXPECT_EQ(PlayModel::PutDownText(Slide(12, 1, 3, 3, 3)), "12|v");
  // Without a change of row or column there is no axis to name, so only the block's id is left.
  EXPECT_EQ(PlayModel::PutDownText(Slide(5, 1, 3, 1, 3)), "5");
}

TEST(PlayModel, SignalsTellEverySlideResetAndWin) {
  PlayModel play(*BoardFromRows(kBoard), 2);
  std::vector<EStep> slid;
  int resets = 0, wins = 0;
  auto a = play.Slid.Connect([&](const PlaySlide&, EStep step) { slid.push_back(step); });
  auto b = play.Reset.Connect([&] { ++resets; });
  auto c = play.Won.Connect([&] { ++wins; });
  play.Apply(Slide(1, 0, 4, 3, 4));
  // A slide that ends where it began is still signalled, as Unchanged, so listeners also hear of a
  // block let go in place.
  play.Apply(Slide(1, 3, 4, 3, 4));
  play.Apply(Slide(2, 2, 0, 2, 3));
  play.Undo();
  // Block 1 was also the last one moved before the undo, yet this counts as a new move, because an
  // undo ends the run.
  play.Apply(Slide(1, 3, 4, 2, 4));
  play.Restart();
  play.Apply(Slide(1, 0, 4, 3, 4));
  play.Apply(Slide(2, 2, 0, 2, 4));
  EXPECT_EQ(slid, (std::vector<EStep>{EStep::NewMove, EStep::Unchanged, EStep::NewMove, EStep::NewMove,
                                      EStep::NewMove, EStep::NewMove}));
  // One reset comes from Undo and one from Restart; neither sends a slide signal, so the list
  // above holds exactly the six calls of Apply.
  EXPECT_EQ(resets, 2);
  EXPECT_EQ(wins, 1);
}
