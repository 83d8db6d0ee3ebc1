/*
 * Plays the guided first level by pointer and by keyboard and checks that the guide leads through
 * it one move at a time. For each move a frame marks the place to reach, an arrow slides towards
 * it, and only the block concerned can be picked. A drop in the right direction brings up the next
 * move, while one in the wrong direction changes nothing. SetUp plays level 1 up to its Game
 * state, so the names and cells expected here are those of that level's two moves.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Object.h"
#include "game/playscreen/GS_Game.h"
#include "game/boardview/KeyboardPlay.h"
#include "game/boardview/MoveGuide.h"
#include "tests/game/GameSceneFixture.h"

using EMoveDir = GlobalDefine::EMoveDir;

namespace {

// Level 1 is guided: first block 2 (vertical, at (1, 4)) up one cell, then
// the red block (at (2, 0)) right three cells onto the exit.
class MoveGuideTest : public GameSceneFixture, public ::testing::Test {
 protected:
  void SetUp() override { Play(1); }
  // Looks at each child's own shown flag and keeps the order of the children, so the frame is
  // expected before the arrow.
  static std::vector<std::string> ShownItems() {
    std::vector<std::string> shown;
    Engine::Object* guide = Engine::Object::Find("MoveGuide");
    for (size_t i = 0; i < guide->GetChildCount(); ++i) {
      if (guide->GetChild(i)->IsShownSelf()) shown.push_back(guide->GetChild(i)->GetName());
    }
    return shown;
  }
  int RedCol() const { return board->mBoardData->GetRedBlock()->GetLeftTopCell()->mCol; }
  int BlockRow(uint8_t id) const { return board->mBoardData->GetBlock(id)->GetLeftTopCell()->mRow; }
};

TEST_F(MoveGuideTest, TheFirstMoveShowsAtOnceWithAnArrowThatKeepsSliding) {
  ASSERT_TRUE(MoveGuide::IsActive());
  EXPECT_EQ(ShownItems(), (std::vector<std::string>{"Frame_V_2", "Arrow_Up"}));
  const Engine::Object* frame = Engine::Object::Find("Frame_V_2");
  const Engine::Vector3 block = board->GetBlock(2)->GetObject()->GetPosition();
  // Rows count downwards while y grows upwards, so one row less is one cell more in y.
  EXPECT_NEAR(frame->GetPosition().y, block.y + Block::mBlockWorldUnitSize, 1e-4f) << "one cell up";
  EXPECT_NEAR(frame->GetPosition().x, block.x, 1e-4f);
  EXPECT_EQ(BlockPicker::mInstance->mPickOnlyOneBlockID, 2);

  const Engine::Object* arrow = Engine::Object::Find("Arrow_Up");
  // Both start far outside the board, so the first frame sets them. Over 200 frames the extremes
  // must come within 0.05 of the block and of its target, which shows that the arrow covers the
  // whole way.
  float lowest = 1e9f, highest = -1e9f;
  for (int frameNo = 0; frameNo < 200; ++frameNo) {
    game.RunFrames(1);
    lowest = std::min(lowest, arrow->GetPosition().y);
    highest = std::max(highest, arrow->GetPosition().y);
  }
  EXPECT_NEAR(lowest, block.y, 0.05f) << "starts again from the block";
  EXPECT_NEAR(highest, block.y + Block::mBlockWorldUnitSize, 0.05f);
}

TEST_F(MoveGuideTest, AWrongWayDropKeepsTheGuideAndAShortOneLandsOnItsPlace) {
  // Block 2 covers rows 1 and 2, so row 2.5 grabs it by its lower cell. The wrong drop puts it
  // back on row 1 and counts no move.
  Drag(2.5f, 4.5f, 1, 0);  // down instead of up
  EXPECT_EQ(BlockRow(2), 1);
  EXPECT_EQ(GS_Game::mInstance->CurMoves(), 0);
  EXPECT_EQ(ShownItems(), (std::vector<std::string>{"Frame_V_2", "Arrow_Up"}));

  Drag(2.5f, 4.5f, -1, 0);
  EXPECT_EQ(BlockRow(2), 0);
  EXPECT_EQ(ShownItems(), (std::vector<std::string>{"Frame_H_2", "Arrow_Right"})) << "the next move";
  // Let go after one cell, the red block is still brought to column 3, because a guided drop in
  // the right direction ends on the marked place.
  Drag(2.5f, 0.5f, 0, 1);  // one cell of the three
  EXPECT_EQ(RedCol(), 3);
  EXPECT_EQ(GameLogic::mInstance->mGameResult, GameLogic::EGameResult::Win);
  EXPECT_TRUE(ShownItems().empty()) << "nothing left to show after the last move";
}

TEST_F(MoveGuideTest, TheKeyboardFollowsTheGuideToo) {
  auto* keys = Engine::Object::Find("KeyboardPlay")->GetComponent<KeyboardPlay>();
  auto press = [&](const std::string& key) { game.PressKey(key); };
  const Engine::Object* ring = Engine::Object::Find("Selection_V_2");
  EXPECT_FALSE(ring->IsShownSelf()) << "no ring before the keys are used";
  press("Tab");
  EXPECT_EQ(keys->mSelectedBlockID, 2) << "only the guided block can be chosen";
  EXPECT_TRUE(ring->IsShownSelf());
  // Without the guide a second Tab would go on to another block; here there is no other to choose.
  press("Tab");
  EXPECT_EQ(keys->mSelectedBlockID, 2);
  press("Space");
  press("Down");
  EXPECT_EQ(BlockRow(2), 1) << "the wrong way is refused";
  // The refused Down leaves the block picked up, so Up works without another Space.
  press("Up");
  EXPECT_EQ(BlockRow(2), 0);
  EXPECT_EQ(keys->mSelectedBlockID, board->mBoardData->GetRedBlock()->BlockID()) << "on to the next guided block";
  press("Space");
  // One press takes the red block all three cells, from column 0 to 3, since a guided move runs to
  // its end. Together with block 2's step that makes two moves.
  press("Right");
  EXPECT_EQ(RedCol(), 3);
  EXPECT_EQ(GS_Game::mInstance->CurMoves(), 2);
}

}  // namespace
