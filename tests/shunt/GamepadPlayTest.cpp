#include "tests/shunt/ScriptedGameFixture.h"

// Levels played with a game controller alone, plugged in while the game
// runs (the script's first pad line plugs SDL's virtual one in).
using GamepadPlayTest = ScriptedGameTest;

TEST_F(GamepadPlayTest, LevelOneIsWonWithTheControllerAlone) {
  // The move guide shows level 1's moves: the d-pad selects the guided block,
  // A picks it up, the d-pad slides it, A puts it down.
  const std::string script =
      "wait 1\nexpect-state Game\n"
      "pad dpup\npad a\npad dpup\npad a\nwait 0.5\n"  // the blue block up one cell
      "stick right\npad a\npad dpright\npad dpright\npad dpright\npad a\n"  // the red block out
      "wait 2\nexpect-state Result\n";
  ASSERT_EQ(Run({"--level", "1"}, script), 0) << err.str();
  const auto report = Report();
  EXPECT_EQ(report["result"], "Win");
  EXPECT_EQ(report["moves"], 2);
  EXPECT_TRUE(report["errors"].empty()) << report.dump();
}

TEST_F(GamepadPlayTest, StartPausesXUndoesAndYOfAControllerPluggedInAgainUsesAHint) {
  // The pause panel's buttons are shown only while paused.
  EXPECT_EQ(Run({"--level", "3"}, "wait 1\nclick-object ContinueBtn\n"), 3);
  EXPECT_EQ(Run({"--level", "3"}, "wait 1\npad start\nwait 0.6\nclick-object ContinueBtn\n"), 0) << err.str();

  ASSERT_EQ(Run({"--level", "3"}, "wait 1\ndrag-cell 3 3 1 3\nwait 0.3\npad x\nwait 0.3\n"), 0) << err.str();
  EXPECT_EQ(Report()["moves"], 0);

  ASSERT_EQ(Run({"--level", "3"}, "wait 1\npad a\npad unplug\nwait 0.2\npad y\nwait 1\n"), 0) << err.str();
  const auto report = Report();
  EXPECT_EQ(report["tip_items"], 2) << "one of the three hints of a first start is spent";
  EXPECT_EQ(report["state"], "Game");
  EXPECT_TRUE(report["errors"].empty()) << report.dump();
}

// The whole game from launch with the controller alone: the daily award, the
// title screen, level 1 (a new player's tap on Play goes on with it), back
// to the browser from the win screen, and level 2 picked there. The first
// push in a menu shows the focus ring on the button nearest the middle.
TEST_F(GamepadPlayTest, FromTheLogoThroughTheMenusToALevelWithTheControllerAlone) {
  const std::string script =
      "wait 6.5\npad a\npad a\nwait 3\nexpect-state Start\n"  // the focus on Claim, then claimed
      "pad a\npad a\nwait 2\nexpect-state Game\n"             // the focus on Play, then pressed
      "pad dpup\npad a\npad dpup\npad a\nwait 0.5\n"
      "stick right\npad a\npad dpright\npad dpright\npad dpright\npad a\nwait 4\nexpect-state Result\n"
      "pad b\nwait 1.5\nexpect-state Level\n"                  // back to the categories
      "pad dpdown\npad dpup\npad a\nwait 1\n"                  // the focus on the second, up to the first, opened
      // Locked levels take the focus too (a press says what opens them):
      // level 7 in the middle, up to level 3, left to level 2, played.
      "pad dpright\npad dpup\npad dpleft\npad a\nwait 2\n"
      "expect-state Game\n";
  ASSERT_EQ(Run({}, script), 0) << err.str();
  const auto report = Report();
  EXPECT_EQ(report["scene"], "Game");
  EXPECT_EQ(report["level"], 2);
  EXPECT_TRUE(report["errors"].empty()) << report.dump();
}
