/*
 * Plays drags, taps and keyboard slides on a board in a headless scene and checks where the blocks
 * end up. A drag goes in as pointer events; while it lasts the picker moves a copy named
 * Clone_Block_ plus the block's id, and the release lands the block and calls the put-down
 * handler, which the fixture records. Keyboard slides call the picker directly but end in the same
 * handler. The picker is reached through statics, so a restriction set by one call governs the
 * drags and slides after it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "tests/game/BoardSceneFixture.h"

using EBoardType = GlobalDefine::EBoardType;
using EMoveDir = GlobalDefine::EMoveDir;
using Rows = std::vector<std::string>;
using PutDown = BoardSceneFixture::PutDown;

namespace {

// The board of most cases: V (id 1) vertical, the red block (id 2), A (id 3)
// a three-cell horizontal block with three free cells to its right.
class BlockPickerTest : public BoardSceneFixture, public ::testing::Test {
 protected:
  void SetUp() override {
    Build({"V.....", "V.....", "RR....", "......", "AAA...", "......"}, EBoardType::Board_6);
  }
  bool HoldingACopy() const { return Engine::Object::Find("Clone_Block_2") || Engine::Object::Find("Clone_Block_3"); }
};

TEST_F(BlockPickerTest, AReleaseBetweenCellsLandsOnTheNearestAndPastTheRangeOnItsEnd) {
  struct Case {
    // Length of the drag in cells; landsAt is the column of A's left-top cell afterwards.
    float dCol;
    int landsAt;
  };
  // A starts at column 0 and may slide three cells to the right.
  for (const Case& c : {Case{1.4f, 1}, Case{1.6f, 2}, Case{0.3f, 0}, Case{6.0f, 3}}) {
    SCOPED_TRACE(c.dCol);
    // Each case gets a fresh board, so A starts from column 0 again.
    Build({"V.....", "V.....", "RR....", "......", "AAA...", "......"}, EBoardType::Board_6);
    DragBegin(4.5f, 1.5f);
    DragTo(4.5f, 1.5f + c.dCol);
    // A drag of six cells overshoots the range of three. This has to be checked before the
    // release, because the copy is gone after it.
    if (c.dCol > 3) {
      const Engine::Rect range = board->GetBlockMoveRistrictAreaInWordSpace(3);
      const Engine::Object* copy = Engine::Object::Find("Clone_Block_3");
      ASSERT_NE(copy, nullptr);
      EXPECT_NEAR(copy->GetPosition().x, range.xMax(), 1e-4f) << "the copy stops at the range's end";
    }
    DragEnd(4.5f, 1.5f + c.dCol);
    EXPECT_EQ(board->mBoardData->GetBlock(3)->GetLeftTopCell()->mCol, c.landsAt);
    ASSERT_EQ(putDowns.size(), 1u);
    // Block 3 from (4, 0) to (4, landsAt). Even the 0.3 drag, which lands A back on its own cell,
    // reports a put-down.
    EXPECT_EQ(putDowns[0], (PutDown{3, 4, 0, 4, static_cast<uint8_t>(c.landsAt)}));
    EXPECT_FALSE(Engine::Object::Find("Clone_Block_3")) << "the copy is gone";
    EXPECT_TRUE(board->GetBlock(3)->GetObject()->IsShownSelf());
    // Build does not empty this list, so an entry left here would break the size check of the next
    // case.
    putDowns.clear();
  }
}

TEST_F(BlockPickerTest, ASquareBlockMovesAlongTheAxisItFirstMovedOn) {
  Build({"......", "......", "RR....", "......", "..SS..", "..SS.."}, EBoardType::Board_6);
  // Right first (past the 0.1 unit lock distance), then mostly up.
  DragBegin(4.9f, 2.9f);
  // One whole cell to the right settles the axis for the rest of this drag.
  DragTo(4.9f, 3.9f);
  // The two cells upwards are ignored. The sideways travel adds up to 1.1 cells, so the block
  // lands one column to the right and stays on rows 4 and 5.
  DragTo(2.9f, 4.0f);
  DragEnd(2.9f, 4.0f);
  // The rows are written back with letters of their own, so the S block reads as A here.
  EXPECT_EQ(BoardRows(), (Rows{"......", "......", "RR....", "......", "...AA.", "...AA."}));

  DragBegin(4.9f, 3.9f);
  DragTo(4.0f, 3.9f);
  // Now the axis is vertical: 1.0 cell up counts, the 1.6 cells to the right do not.
  DragTo(3.9f, 5.5f);
  DragEnd(3.9f, 5.5f);
  EXPECT_EQ(BoardRows(), (Rows{"......", "......", "RR....", "...AA.", "...AA.", "......"})) << "then only vertically";
}

TEST_F(BlockPickerTest, ATapTogglesTheSelectionAndMovesNothing) {
  const Engine::Vector2 at = ScreenAt(4.5f, 1.5f);
  // Moves only four screen units between press and release, little enough to count as a tap and
  // not as a drag.
  game.Drag(at, {at.x + 4, at.y}, 1);
  EXPECT_TRUE(board->GetBlock(3)->mSelected);
  EXPECT_TRUE(putDowns.empty());
  EXPECT_FALSE(HoldingACopy());
}

TEST_F(BlockPickerTest, APressOnEmptySpaceThenASwipeOntoABlockStartsNothing) {
  // Row 3 is empty at this point. What lies under the press decides, so passing over A later picks
  // nothing up.
  DragBegin(3.5f, 4.5f);
  DragTo(4.5f, 1.5f);
  EXPECT_FALSE(HoldingACopy());
  DragEnd(4.5f, 3.5f);
  EXPECT_TRUE(putDowns.empty());
}

TEST_F(BlockPickerTest, TheGuidedRestrictionTakesOnlyItsBlockAndLandsItOnItsCell) {
  // Guide: A (id 3) two cells to the right.
  BlockPicker::SetPickRestriction(3, 4, 2);
  const Rows before = BoardRows();
  // The red block has four free cells to its right, so it is the restriction that holds it in
  // place.
  Drag(2.5f, 0.5f, 0, 3);  // the red block
  Drag(0.5f, 0.5f, 2, 0);  // the vertical block
  EXPECT_EQ(BoardRows(), before);
  EXPECT_TRUE(putDowns.empty());

  Drag(4.5f, 1.5f, 0, -0.2f);  // not moved
  Drag(4.5f, 1.5f, -1, 0);     // across its axis: no drag along it at all
  EXPECT_EQ(BoardRows(), before);

  // Without a guide this would land on column 1. A guided drag in the right direction goes to the
  // guided cell, whatever its length.
  Drag(4.5f, 1.5f, 0, 1);  // one cell the right way
  EXPECT_EQ(board->mBoardData->GetBlock(3)->GetLeftTopCell()->mCol, 2);
  ASSERT_EQ(putDowns.size(), 1u);
  EXPECT_EQ(putDowns[0], (PutDown{3, 4, 0, 4, 2})) << "the handler hears of the guided cell";

  // The guide now lies to the right of A, which stands on column 2, so a drag to the left is
  // refused. The same drag works once the restriction is removed.
  BlockPicker::SetPickRestriction(3, 4, 3);
  Drag(4.5f, 3.5f, 0, -1);  // the wrong way
  EXPECT_EQ(board->mBoardData->GetBlock(3)->GetLeftTopCell()->mCol, 2);
  BlockPicker::RemovePickRistriction();
  Drag(4.5f, 3.5f, 0, -1);
  EXPECT_EQ(board->mBoardData->GetBlock(3)->GetLeftTopCell()->mCol, 1);
}

TEST_F(BlockPickerTest, KeyboardSlidesFollowTheSameRules) {
  struct Case {
    EMoveDir dir;
    // 0 means as far as the block can go, and a count beyond the range stops at its end, so 0 and
    // 9 both land on column 3.
    int steps;
    bool moves;
    int row, col;  // A's left-top cell after the slide, from (4, 0)
  };
  // Left fails against the wall and Up runs across A's axis. A refused slide returns false and
  // reports no put-down.
  for (const Case& c : {Case{EMoveDir::Right, 1, true, 4, 1}, Case{EMoveDir::Right, 0, true, 4, 3},
                        Case{EMoveDir::Right, 9, true, 4, 3}, Case{EMoveDir::Left, 1, false, 4, 0},
                        Case{EMoveDir::Up, 1, false, 4, 0}}) {
    Build({"V.....", "V.....", "RR....", "......", "AAA...", "......"}, EBoardType::Board_6);
    EXPECT_EQ(BlockPicker::SlideBlock(3, c.dir, c.steps), c.moves);
    const auto* leftTop = board->mBoardData->GetBlock(3)->GetLeftTopCell();
    EXPECT_EQ(leftTop->mRow, c.row);
    EXPECT_EQ(leftTop->mCol, c.col);
    EXPECT_EQ(putDowns.size(), c.moves ? 1u : 0u);
    putDowns.clear();
  }
  // Guided: another block is refused, the guided one lands on its cell.
  BlockPicker::SetPickRestriction(3, 4, 3);
  EXPECT_FALSE(BlockPicker::SlideBlock(1, EMoveDir::Down, 1));
  EXPECT_FALSE(BlockPicker::SlideBlock(3, EMoveDir::Left, 1));
  // A single step takes A from column 0 to the guided column 3, just as a short guided drag does.
  EXPECT_TRUE(BlockPicker::SlideBlock(3, EMoveDir::Right, 1));
  EXPECT_EQ(board->mBoardData->GetBlock(3)->GetLeftTopCell()->mCol, 3);
}

}  // namespace

namespace {

// Swaps the scene while a copy is held and no release has come. The picker's static instance must
// be null afterwards, or it would point at an object that went with the old scene, and the copy
// must be gone too.
TEST_F(BlockPickerTest, LeavingTheSceneInTheMiddleOfADragIsSafe) {
  DragBegin(4.5f, 1.5f);
  DragTo(4.5f, 2.5f);
  ASSERT_NE(BlockPicker::CurDragInfo(), nullptr);
  game.RegisterScene("Other", [] { Engine::Object::Create("Other"); });
  game.LoadScene("Other");
  game.RunFrames(2);
  EXPECT_EQ(BlockPicker::mInstance, nullptr);
  EXPECT_EQ(Engine::Object::Find("Clone_Block_3"), nullptr);
}

}  // namespace
