/*
 * Tests the board view: how cells map to the screen and back, how far blocks may slide, the
 * entrance animation, the exit light and the editor's tools. Most boards come from the fixture's
 * templates; one is assembled by hand so that its measures are round numbers. The block unit sizes
 * are statics that describe the board set up last, so tests read them after building. Editor mode
 * is a static flag too, switched on partway through a test and off again by the fixture.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/graphics/ImmediateLines.h"
#include "engine/log/LogCapture.h"
#include "engine/render/SpriteLibrary.h"
#include "game/boardview/BoardPrefabs.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "tests/game/BoardSceneFixture.h"

using EBoardType = GlobalDefine::EBoardType;
using Rows = std::vector<std::string>;

namespace {

// An n × n board with only the red block, in the exit row.
Rows RedOnly(int n) {
  Rows rows(static_cast<size_t>(n), std::string(static_cast<size_t>(n), '.'));
  // Zero-based: the middle row of an odd board and the upper of the two middle rows of an even
  // one, so 5 and 6 give row 2, and 7 and 8 give row 3.
  const int exitRow = n % 2 == 1 ? (n - 1) / 2 : n / 2 - 1;
  rows[static_cast<size_t>(exitRow)].replace(0, 2, "RR");
  return rows;
}

class BoardViewTest : public BoardSceneFixture, public ::testing::Test {};

TEST_F(BoardViewTest, EveryCellCentreOfEveryBoardSizeMapsBackToItsCell) {
  for (EBoardType type : {EBoardType::Board_5, EBoardType::Board_6, EBoardType::Board_7, EBoardType::Board_8}) {
    const int n = Board::RowCountOfType(type);
    SCOPED_TRACE(n);
    Build(RedOnly(n), type);
    // The inner area has the same size on every template, so more cells make smaller blocks.
    EXPECT_NEAR(Block::mBlockLocalUnitSize, BoardPrefabs::kInnerSize / static_cast<float>(n), 1e-5f);
    for (int row = 0; row < n; ++row) {
      for (int col = 0; col < n; ++col) {
        // 99 is no valid index on any of these boards, so an output that was not written cannot
        // pass for a cell.
        uint8_t atRow = 99, atCol = 99;
        const Engine::Vector3 centre = board->CellCenterInScreenSpace(static_cast<uint8_t>(row), static_cast<uint8_t>(col));
        ASSERT_TRUE(board->IsScreenPositionOnBoard(centre, atRow, atCol)) << row << "," << col;
        EXPECT_EQ(atRow, row);
        EXPECT_EQ(atCol, col);
      }
    }
    // Just inside the grid's corners, and just outside its edges.
    const float eps = 0.05f;
    // Positions are in cells, with the grid's edges at 0 and n, followed by the expected answer
    // and outputs.
    struct Probe {
      float row, col;
      bool on;
      int atRow, atCol;
    };
    const float last = static_cast<float>(n);
    // The corner probes lie 0.05 cells inside, the others 0.05 outside one edge each. A miss still
    // writes both outputs, as 0, over the 99 they held.
    for (const Probe& p : {Probe{eps, eps, true, 0, 0}, Probe{last - eps, last - eps, true, n - 1, n - 1},
                           Probe{-eps, 1, false, 0, 0}, Probe{1, -eps, false, 0, 0}, Probe{last + eps, 1, false, 0, 0},
                           Probe{1, last + eps, false, 0, 0}}) {
      const Engine::Vector2 at = ScreenAt(p.row, p.col);
      uint8_t atRow = 99, atCol = 99;
      EXPECT_EQ(board->IsScreenPositionOnBoard({at.x, at.y, 0}, atRow, atCol), p.on) << p.row << "," << p.col;
      EXPECT_EQ(atRow, p.atRow);
      EXPECT_EQ(atCol, p.atCol);
    }
  }
}

TEST_F(BoardViewTest, AnInnerBorderOfSixUnitsGivesAUnitOfOneAndTheRootAtTheTopLeftCorner) {
  game.BuildScene([&] {
    Engine::Object* root = Engine::Object::Create("Board");
    board = root->AddComponent<Board>();
    // Each border is a child object with a box collider, whose size together with the object's
    // position tells where its inner edge lies.
    auto border = [&](const char* name, Engine::Vector3 at, Engine::Vector3 size) {
      Engine::Object* piece = Engine::Object::Create(name, root);
      piece->SetLocalPosition(at);
      piece->AddComponent<Engine::BoxCollider>()->mSize = size;
      return piece;
    };
    // Up is centred at 3.5 and 1 high, so its inner edge is at 3. Left is centred at -3.25 and 0.5
    // wide, so its edge is at -3. The four edges enclose 6 × 6 units, one per cell.
    board->m_Boarder_Up = border("Up", {0, 3.5f, 0}, {8, 1, 1});
    board->m_Boarder_Down = border("Down", {0, -3.5f, 0}, {8, 1, 1});
    board->m_Boarder_Left = border("Left", {-3.25f, 0, 0}, {0.5f, 6, 1});
    board->m_Boarder_Right = border("Right", {3.25f, 0, 0}, {0.5f, 6, 1});
    board->m_BlockRoot = Engine::Object::Create("Root", root);
  });
  board->InitBoarders(6, 6);
  EXPECT_FLOAT_EQ(Block::mBlockLocalUnitSize, 1.0f);
  const Engine::Vector3 root = board->m_BlockRoot->GetLocalPosition();
  EXPECT_FLOAT_EQ(root.x, -3);
  EXPECT_FLOAT_EQ(root.y, 3);
  // The small negative z sets the blocks just in front of the board for a camera at negative z,
  // such as the fixture's.
  EXPECT_FLOAT_EQ(root.z, -0.01f);
  EXPECT_FLOAT_EQ(board->mBoardRect_Min->GetLocalPosition().x, -3);
  EXPECT_FLOAT_EQ(board->mBoardRect_Max->GetLocalPosition().y, 3);
}

TEST_F(BoardViewTest, TheScreenShapeSetsTheBoardsScale) {
  EXPECT_EQ(Board::ScreenScaleFactor(720, 1280), 1.0f);
  // 1536 / 2048 is 0.75, wider than the 2:3 design, and gets the factor 0.95, whereas 720 / 1280
  // is 0.5625 and keeps 1.
  EXPECT_EQ(Board::ScreenScaleFactor(1536, 2048), 0.95f);
  Build(RedOnly(6), EBoardType::Board_6);
  // 576 × 1024 is narrower than the 2:3 design, so the ratio factor wins.
  EXPECT_NEAR(board->GetObject()->GetLocalScale().x, (576.0f / 1024.0f) / 0.6666667f, 1e-4f);
}

TEST_F(BoardViewTest, DragRangesFollowTheFreeCells) {
  // In reading order the red block is 1, A is 2, B is 3 and C is 4.
  Build({"......", "......", "RR..AA", "......", "BB..CC", "BB..CC"}, EBoardType::Board_6);
  const float unit = Block::mBlockWorldUnitSize;
  // A: two free cells to its left, the wall to its right.
  const Engine::Rect a = board->GetBlockMoveRistrictAreaInWordSpace(2);
  const Engine::Vector3 aAt = board->GetBlock(2)->GetObject()->GetPosition();
  EXPECT_NEAR(a.width, 2 * unit, 1e-4f);
  // The range holds the positions the block's object may take, not the area it covers. A cannot go
  // right, so the range ends exactly where A stands now.
  EXPECT_NEAR(a.xMax(), aAt.x, 1e-4f);
  // A horizontal block has no room across its axis, so the range is a line.
  EXPECT_EQ(a.height, 0);
  // B: a square in the corner, one free row above it (then the red block), two free columns to its right.
  const Engine::Rect b = board->GetBlockMoveRistrictAreaInWordSpace(3);
  EXPECT_NEAR(b.width, 2 * unit, 1e-4f);
  EXPECT_NEAR(b.height, 1 * unit, 1e-4f);
  // An id that no block has gives an empty rectangle.
  EXPECT_EQ(board->GetBlockMoveRistrictAreaInWordSpace(42), Engine::Rect{});
}

TEST_F(BoardViewTest, ASquareBoxedInOnAllSidesGetsASinglePoint) {
  // Reading order makes S id 3, after B and D. It has B above, D to its left, E to its right and C
  // below.
  Build({".BB..", "DSSE.", "DSSE.", ".CC..", "....."}, EBoardType::Board_5);
  // With no free cell on either axis the range shrinks to the block's present position, with width
  // and height 0.
  const Engine::Rect range = board->GetBlockMoveRistrictAreaInWordSpace(3);
  const Engine::Vector3 at = board->GetBlock(3)->GetObject()->GetPosition();
  EXPECT_EQ(range, (Engine::Rect{at.x, at.y, 0, 0}));
}

TEST_F(BoardViewTest, TheRedBlockShowsAtOnceAndTheOthersBounceInLater) {
  // Built here and not by the fixture, whose Build loads the blocks without the animation and runs
  // a frame of its own.
  game.BuildScene([&] {
    Engine::Object* camera = Engine::Object::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<Engine::Camera>();
    board = Board::CreateBoard(EBoardType::Board_6);
    board->LoadBoardData(BoardFromRows({"AA....", "......", "RR....", "......", "......", "......"}), true);
  });
  // The block itself is on the board from the start; only its picture waits for the animation.
  auto pictureShown = [&](uint8_t id) { return board->GetBlock(id)->GetSprRenderer()->IsEnabled(); };
  game.RunFrames(1);
  EXPECT_TRUE(pictureShown(2)) << "red";
  EXPECT_FALSE(pictureShown(1));
  game.RunFrames(11);  // 0.2 s
  EXPECT_FALSE(pictureShown(1));
  // Makes 26 frames in all, about 0.43 s, counting 12 frames as 0.2 s.
  game.RunFrames(14);  // past 0.4 s
  EXPECT_TRUE(pictureShown(1));
  game.RunFrames(30);
  // The bounce works on the scale, so it has to end on the unit size; anything else would leave
  // the block too large or too small for its cells.
  EXPECT_NEAR(board->GetBlock(1)->GetObject()->GetLocalScale().x, Block::mBlockLocalUnitSize, 1e-5f)
      << "back to its normal size";
}

TEST_F(BoardViewTest, TheExitLightFollowsTheRedBlocksWayOutExceptInTheEditor) {
  // A covers rows 2 and 3 of column 4 and so bars the red block's way along row 2.
  Build({"......", "......", "RR..A.", "....A.", "......", "......"}, EBoardType::Board_6);
  const Engine::Object* light = board->m_ExitLight;
  EXPECT_FALSE(light->IsShownSelf());
  // Moves A to rows 3 and 4, which clears row 2. The cell pressed here still belongs to A
  // afterwards, so the next drag can start from the same place.
  Drag(3.5f, 4.5f, 1, 0);  // A out of the way
  EXPECT_TRUE(light->IsShownSelf());
  EXPECT_NEAR(light->GetPosition().y, board->CellCenterInWorldSpace(2, 5).y, 1e-4f) << "beside the exit cell";
  Drag(3.5f, 4.5f, -1, 0);
  EXPECT_FALSE(light->IsShownSelf());

  // Repeats the move that lit the light before, so the mode is all that differs.
  GlobalData::sIsEditorMode = true;
  Drag(3.5f, 4.5f, 1, 0);
  EXPECT_FALSE(light->IsShownSelf());
}

TEST_F(BoardViewTest, TheEditorAddsDeletesAndDrawsTheSelectedBlocks) {
  Build({"......", "......", "RR....", "......", "......", "......"}, EBoardType::Board_6);
  GlobalData::sIsEditorMode = true;
  // Row and column name the left-top cell, so this covers rows 3 to 5 of column 4; the last
  // argument says whether the block is red.
  Block* added = board->TryAddBlock(GlobalDefine::EBlockType::V_3, 3, 4, false);
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(BoardRows(), (Rows{"......", "......", "RR....", "....A.", "....A.", "....A."}));
  // It would cover (4, 3) and (4, 4), and the second cell is taken. A refused block gives null.
  EXPECT_EQ(board->TryAddBlock(GlobalDefine::EBlockType::H_2, 4, 3, false), nullptr) << "overlaps";
  Block* redSquare = board->TryAddBlock(GlobalDefine::EBlockType::SQ_2, 0, 0, true);
  ASSERT_NE(redSquare, nullptr);
  EXPECT_EQ(redSquare->GetSprRenderer()->mSprite, Engine::SpriteLibrary::Shared().Find("Sprites/Blocks/Red_SQ_2"))
      << "any red block reads as the red one";
  board->DeleteBlock(redSquare);
  // Deleting one block must leave the others' data and views paired: the id that added carries
  // still has to lead to added.
  EXPECT_EQ(board->GetBlock(added->mBlockData->BlockID()), added);

  // The copy is an object of its own, named after the block's id and placed where the block is,
  // but it is not entered among the board's views.
  Block* copy = added->Clone();
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetObject()->GetName(), "Clone_Block_2");
  EXPECT_EQ(copy->GetObject()->GetLocalPosition(), added->GetObject()->GetLocalPosition());
  Engine::Object::Destroy(copy->GetObject());

  board->DeleteBlock(copy);  // not the board's view: ignored
  EXPECT_EQ(board->mBlockDic.size(), 2u);
  added->mSelected = true;
  EXPECT_EQ(board->GetSelectedBlock(), (std::vector<Block*>{added}));
  game.RunFrames(1);
  const auto lines = Engine::ImmediateLines::Pending();
  // One line per edge. The red block is not selected and adds none.
  ASSERT_EQ(lines.size(), 4u) << "a box around the selected block";
  for (const auto& line : lines) EXPECT_TRUE(line.invert);
  board->DeleteBlock(added);
  game.RunFrames(1);
  EXPECT_EQ(BoardRows(), (Rows{"......", "......", "RR....", "......", "......", "......"}));
  EXPECT_EQ(board->mBlockDic.size(), 1u);
}

TEST_F(BoardViewTest, ANewBlockFromTheEditorLandsWhereItFitsOrStaysOnThePointer) {
  Build({"......", "......", "RR....", "......", "......", "......"}, EBoardType::Board_6);
  GlobalData::sIsEditorMode = true;
  // Starts a drag without a press: the new block hangs on the pointer and has no cell on the board
  // yet.
  BlockPicker::SetCurDragInfo(BlockDragInfo::StartDragOfNewCreated(GlobalDefine::EBlockType::H_2, false));
  ASSERT_NE(Engine::Object::Find("HoldingBlock_NewCreated"), nullptr);
  // Its left-top cell over the red block: refused, still held.
  game.Backend().PointerMove(ScreenAt(2.5f, 1.0f));
  game.RunFrames(1);
  game.Backend().PointerUp(ScreenAt(2.5f, 1.0f));
  game.RunFrames(1);
  EXPECT_NE(BlockPicker::CurDragInfo(), nullptr);
  // Column 3.0 is the border between columns 2 and 3, so the block covers these two and its
  // left-top cell is (4, 2).
  game.Backend().PointerMove(ScreenAt(4.5f, 3.0f));
  game.RunFrames(1);
  game.Backend().PointerUp(ScreenAt(4.5f, 3.0f));
  game.RunFrames(2);
  EXPECT_EQ(BlockPicker::CurDragInfo(), nullptr);
  EXPECT_EQ(BoardRows(), (Rows{"......", "......", "RR....", "......", "..AA..", "......"}));
  // Only the landing was reported; the refused release before it reached no handler.
  ASSERT_EQ(putDowns.size(), 1u);
  EXPECT_EQ(putDowns[0].atRow, 4);
  EXPECT_EQ(putDowns[0].atCol, 2);
}

}  // namespace
