/*
 * Plays a small board by key presses and checks which block is selected, whether it is picked up
 * and where it slides. While no block is picked, the arrows move the selection; once Space has
 * picked one, they slide it along its axis until Escape lets it go. Results are read from
 * KeyboardPlay's own fields, the board's rows and the list of put-downs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/boardview/KeyboardPlay.h"
#include "tests/game/BoardSceneFixture.h"

using EBoardType = GlobalDefine::EBoardType;
using Rows = std::vector<std::string>;

namespace {

class KeyboardPlayTest : public BoardSceneFixture, public ::testing::Test {
 protected:
  // Blocks in reading order: A (id 1) at (0, 0), B (id 2) at (0, 3),
  // the red block (id 3) at (2, 0), C (id 4) at (4, 1).
  void SetUp() override {
    Build({"AA.B..", "...B..", "RR....", "......", ".CCC..", "......"}, EBoardType::Board_6);
    game.GetWorld().Construct([&] { keys = Engine::Object::Create("Keys")->AddComponent<KeyboardPlay>(); });
    game.RunFrames(1);
  }
  void Press(const std::vector<std::string>& chord) { game.PressKeys(chord); }

  KeyboardPlay* keys = nullptr;
};

TEST_F(KeyboardPlayTest, TabAndTheArrowsWalkTheBlocksAndSpacePicksOneUpToSlide) {
  struct Step {
    std::vector<std::string> chord;
    uint8_t selected;
  };
  // Tab goes up through the ids and Shift with Tab goes back, wrapping from 1 to 4. An arrow looks
  // for a block lying that way: Down from A at (0, 0) finds the red block at (2, 0), and Right
  // from there finds B, though B stands in higher rows.
  for (const Step& step : {Step{{"Tab"}, 1}, Step{{"Tab"}, 2}, Step{{"Left Shift", "Tab"}, 1}, Step{{"Down"}, 3},
                           Step{{"Down"}, 4}, Step{{"Up"}, 3}, Step{{"Right"}, 2}, Step{{"Left Shift", "Tab"}, 1},
                           Step{{"Left Shift", "Tab"}, 4}}) {
    Press(step.chord);
    EXPECT_EQ(keys->mSelectedBlockID, step.selected) << step.chord.back();
  }
  Press({"Space"});
  EXPECT_TRUE(keys->mPicked);
  Press({"Right"});
  EXPECT_EQ(BoardRows()[4], "..CCC.");
  Press({"Left Shift", "Left"});
  EXPECT_EQ(BoardRows()[4], "CCC...") << "with Shift as far as it goes";
  Press({"Up"});
  EXPECT_EQ(BoardRows()[4], "CCC...") << "not across its axis";
  // The single step and the long slide with Shift are one put-down each, and the refused Up adds
  // none.
  ASSERT_EQ(putDowns.size(), 2u);
  Press({"Escape"});
  EXPECT_FALSE(keys->mPicked);
  Press({"Up"});
  EXPECT_EQ(keys->mSelectedBlockID, 3) << "the arrows choose again";
}

TEST_F(KeyboardPlayTest, NothingHappensWhilePickingIsOff) {
  BlockPicker::SetEnabled(false);
  Press({"Tab"});
  Press({"Space"});
  Press({"Right"});
  // 0 is the id of no block, so the Tab chose nothing and the later keys had nothing to act on.
  EXPECT_EQ(keys->mSelectedBlockID, 0);
  EXPECT_TRUE(putDowns.empty());
}

TEST_F(KeyboardPlayTest, ThePointersLastPressedBlockIsWhereTheKeysCarryOn) {
  // Grabs C by its middle cell and takes it from column 1 to 2. Space and Right then bring it to
  // column 3 with no Tab needed.
  Drag(4.5f, 2.5f, 0, 1);
  EXPECT_EQ(keys->mSelectedBlockID, 4);
  Press({"Space"});
  Press({"Right"});
  EXPECT_EQ(BoardRows()[4], "...CCC");
}

}  // namespace
