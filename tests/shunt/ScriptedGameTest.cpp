/*
 * Plays the whole game through scripts and judges it by the exit status, the messages and the JSON
 * report. The runs cover wins by drag and by keyboard, damaged preferences, refused arguments,
 * lines that fail, signals and the daily award. Status 2 means that the arguments or the script
 * were refused, 3 that a script line could not be carried out, and 128 plus the number that a
 * signal ended the run. The parser is also tested by itself, without a game.
 */
#include <gtest/gtest.h>

#include <signal.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/shunt/shuntgame/GameRunner.h"
#include "harness/InputScript.h"
#include "board/BoardData.h"
#include "data/tables/StaticDataMgr.h"
#include "engine/platform/DeviceClock.h"
#include "engine/io/BinaryReader.h"
#include "engine/io/HostEnvironment.h"
#include "engine/prefs/PrefsStore.h"
#include "game/playscreen/GameLogic.h"
#include "rewards/award/AwardMgr.h"
#include "services/progress/GlobalData.h"
#include "tests/shunt/ScriptedGameFixture.h"
#include "tests/support/TempFolder.h"

namespace {

// The same solution from the keyboard: Tab on to the block (reading order of
// the left-top cells, from where the selection is), Space to pick it up, an
// arrow per cell, Space to put it down.
std::string KeyScript(BoardData& board) {
  std::ostringstream script;
  script << "wait 1\n";
  // Zero stands for no selection yet, as at the start of a level.
  int selected = 0;  // the block the selection stays on after a move
  for (const auto& move : board.mBoardMoves->mBlockMoveDataList) {
    // Built again for each move, since a moved block can change its place in the reading order.
    std::vector<std::pair<int, int>> order;
    for (const auto& block : board.BlockDic()) {
      const auto* cell = block.GetLeftTopCell();
      // Row and column are packed into one sort key, which puts rows first as long as a column
      // stays below 16: cell (2, 3) gives 35 and cell (3, 0) gives 48.
      order.push_back({cell->mRow * 16 + cell->mCol, block.BlockID()});
    }
    std::sort(order.begin(), order.end());
    const long target = std::find_if(order.begin(), order.end(), [&](auto& e) { return e.second == move.mBlockID; }) -
                        order.begin();
    const long count = static_cast<long>(order.size());
    // With nothing selected the first Tab lands on index 0, so index 2 takes three presses.
    long presses = target + 1;
    if (selected != 0) {
      const long from = std::find_if(order.begin(), order.end(), [&](auto& e) { return e.second == selected; }) -
                        order.begin();
      // Tab only goes forward and wraps round, so the distance is taken modulo the count. The
      // count is added because % keeps the sign in C++: from index 4 to index 1 of 6 blocks, -3
      // becomes 3. The block already selected needs no press.
      presses = ((target - from) % count + count) % count;
    }
    for (long i = 0; i < presses; ++i) script << "key Tab\n";
    selected = move.mBlockID;
    script << "key space\n";
    const char* arrow = move.mMoveDir == EMoveDir::Left    ? "Left"
                        : move.mMoveDir == EMoveDir::Right ? "Right"
                        : move.mMoveDir == EMoveDir::Up    ? "Up"
                                                           : "Down";
    for (int i = 0; i < move.mStep; ++i) script << "key " << arrow << "\n";
    script << "key space\n";
    const auto* leftTop = board.GetBlock(move.mBlockID)->GetLeftTopCell();
    int row = leftTop->mRow, col = leftTop->mCol;
    switch (move.mMoveDir) {
      case EMoveDir::Left: col -= move.mStep; break;
      case EMoveDir::Right: col += move.mStep; break;
      case EMoveDir::Up: row -= move.mStep; break;
      default: row += move.mStep; break;
    }
    // Keeps the board in step with the game, as the next move's order and start cell are read from
    // it.
    EXPECT_TRUE(board.TryPutBlockTo(move.mBlockID, static_cast<uint8_t>(row), static_cast<uint8_t>(col)));
  }
  script << "wait 1.5\nexpect-state Result\n";
  return script.str();
}

TEST_F(ScriptedGameTest, DraggingLevelOnesSolutionWinsAndTheReportShowsTheRedBlockOut) {
  auto board = ShippedLevel(1);
  const std::string script = DragScript(*board);
  ASSERT_EQ(Run({"--level", "1"}, script), 0) << err.str() << script;
  const auto report = Report();
  EXPECT_EQ(report["scene"], "Game");
  EXPECT_EQ(report["state"], "Result");
  EXPECT_EQ(report["level"], 1);
  EXPECT_EQ(report["result"], "Win");
  // DragScript moves the blocks but leaves the stored list of moves as it was, so Count is still
  // the solution's length.
  EXPECT_EQ(report["moves"], board->mBoardMoves->Count());
  EXPECT_EQ(report["stars"], 3);
  EXPECT_EQ(report["best"], true);
  EXPECT_TRUE(report["tip_items"].is_number());
  EXPECT_TRUE(RedOnExit(report)) << report.dump();
  EXPECT_EQ(report["errors"], nlohmann::json::array());
}

TEST_F(ScriptedGameTest, AnUnreadablePreferencesFileIsPlayedAroundAndLeftAlone) {
  // A folder where the preferences file belongs: it cannot be read or replaced.
  folder.Write("data/prefs.txt/progress", "the player's");
  auto board = ShippedLevel(1);
  // The run still ends with 0: trouble with the preferences goes into the report's errors and does
  // not stop play.
  ASSERT_EQ(Run({"--level", "1"}, DragScript(*board)), 0) << err.str();
  const auto report = Report();
  EXPECT_EQ(report["result"], "Win");
  const std::string errors = report["errors"].dump();
  // Two separate failures are expected, one from reading at the start and one from saving the
  // progress.
  EXPECT_NE(errors.find("cannot be read"), std::string::npos) << errors;
  EXPECT_NE(errors.find("Preferences not saved"), std::string::npos) << errors;
  EXPECT_EQ(folder.Read("data/prefs.txt/progress"), "the player's");
  EXPECT_TRUE(std::filesystem::is_directory(folder.File("data/prefs.txt")));
}

TEST_F(ScriptedGameTest, KeyboardMovesSolveAnotherLevel) {
  auto board = ShippedLevel(7);
  const std::string script = KeyScript(*board);
  ASSERT_EQ(Run({"--level", "7"}, script), 0) << err.str() << script;
  const auto report = Report();
  EXPECT_EQ(report["result"], "Win");
  // Several arrow presses between two presses of Space count as one move, so the total equals that
  // of the stored solution.
  EXPECT_EQ(report["moves"], board->mBoardMoves->Count());
  EXPECT_TRUE(RedOnExit(report)) << report.dump();
}

TEST_F(ScriptedGameTest, LinesThatCannotBeCarriedOutEndWithThreeAndSayWhich) {
  struct Case {
    const char* script;
    const char* says;
  };
  // These scripts all parse and fail only while they run. Row 6, for one, is within the parser's
  // limit of 7 but is not on this level's 5x5 board. The number after the file name is the line
  // that failed.
  for (const Case& c : {Case{"wait 1\nexpect-state Result\n", "script.txt:2: expected the state Result, but it is Game"},
                        Case{"frames 2\ndrag-cell 0 0 6 0\n", "script.txt:2: cell (6, 0) is not on the 5x5 board"},
                        Case{"click-object NoSuchButton\n", "script.txt:1: no shown object named NoSuchButton"},
                        Case{"frames 1\nwait-until-state Result 2\n",
                             "script.txt:2: waited 2 seconds for the state Result, but it is Game"},
                        Case{"wait-until-scene Menu 0.5\n", "script.txt:1: waited 0.5 seconds for the scene Menu, but it is Game"},
                        Case{"wait-until-object NoSuchButton 1\n",
                             "script.txt:1: waited 1 seconds for a shown object named NoSuchButton"}}) {
    EXPECT_EQ(Run({"--level", "1"}, c.script), 3) << c.script;
    EXPECT_NE(err.str().find(c.says), std::string::npos) << err.str();
    EXPECT_TRUE(Report().is_object()) << "the report is written all the same";
  }
}

TEST_F(ScriptedGameTest, BadArgumentsAndBadLinesEndWithTwo) {
  // From here on the run is refused with 2, whether the fault lies in an argument or in the
  // script's text.
  EXPECT_EQ(Run({"--level", "60000"}, ""), 2);
  EXPECT_NE(err.str().find("no level 60000"), std::string::npos) << err.str();
  // A level and a scene each say where to start, so the two together are refused.
  EXPECT_EQ(Run({"--level", "1", "--scene", "Sandbox"}, ""), 2);
  EXPECT_EQ(Run({"--level", "x"}, ""), 2);
  EXPECT_EQ(Run({"--level", "1", "--store", "bazaar"}, ""), 2);
  EXPECT_NE(err.str().find("no store named bazaar (demo or none)"), std::string::npos) << err.str();
  EXPECT_EQ(Run({"--level", "1"}, "wait 1\njump 3 4\n"), 2);
  EXPECT_NE(err.str().find("script.txt:2: unknown command 'jump'"), std::string::npos) << err.str();
  EXPECT_EQ(Run({"--level", "1"}, "key NoSuchKey\n"), 2);
  EXPECT_NE(err.str().find("script.txt:1: unknown key 'NoSuchKey'"), std::string::npos) << err.str();
  EXPECT_EQ(Run({"--level", "1"}, "wait 1e300\n"), 2);
  EXPECT_NE(err.str().find("script.txt:1: '1e300' is not a number from 0 to 3600"), std::string::npos) << err.str();

  // A folder opens as an empty stream: it ran as a script of no lines.
  std::filesystem::create_directories(folder.File("scripts"));
  // Run would pass its own script.txt, so the runner is called directly here. That leaves the
  // reset and the clearing of err to the test.
  Reset();
  std::ostringstream quiet;
  err.str("");
  EXPECT_EQ(GameRunner::Run({"--headless", "--data-dir", folder.File("data"), "--input-script", folder.File("scripts"),
                             "--level", "1"},
                            quiet, err),
            2);
  EXPECT_NE(err.str().find(folder.File("scripts") + ": is a folder, not a script"), std::string::npos) << err.str();
}

// A stuck run could only be killed with SIGKILL, and left no report. The
// signal is sent once the script is under way (its screenshot is written),
// while the run waits out a long line.
TEST_F(ScriptedGameTest, SigtermAndSigintEndTheRunWithItsReport) {
  for (const int signal : {SIGTERM, SIGINT}) {
    const std::string shot = folder.File("running.png");
    // The picture from the first round would otherwise still be there, and the second signal would
    // go out before its script was under way.
    std::filesystem::remove(shot);
    // The thread borrows the path and the signal number by reference, so it has to be joined
    // before this round of the loop ends. Run blocks the test's own thread, which is why the
    // signal comes from another one.
    std::thread stopper([&] {
      while (!std::filesystem::exists(shot)) std::this_thread::sleep_for(std::chrono::milliseconds(5));
      // The signal goes to the whole test process, so the run must have its handling in place by
      // then. Waiting for the picture sees to that.
      kill(getpid(), signal);
    });
    // The last line waits for an hour, the longest wait the parser takes, so a prompt end can only
    // come from the signal.
    const int status = Run({"--level", "1"}, "wait 0.5\nscreenshot " + shot + "\nwait 3600\n");
    stopper.join();
    const std::string name = signal == SIGTERM ? "SIGTERM" : "SIGINT";
    // Follows the shell's convention for a process ended by a signal: 143 for SIGTERM (15) and 130
    // for SIGINT (2).
    EXPECT_EQ(status, 128 + signal) << name;
    EXPECT_NE(err.str().find("shunt: stopped by " + name), std::string::npos) << err.str();
    EXPECT_EQ(Report()["errors"], nlohmann::json::array({"stopped by " + name}));
  }
}

// From "Start" on a fresh data folder: past the logos the daily award is
// due, its claim grants day 1 and the game goes on to the menu; started
// again the same day, it goes straight to the menu with nothing to claim.
TEST_F(ScriptedGameTest, TheFirstLaunchOfTheDayPassesThroughTheAward) {
  // Holds the date still, so that both runs fall on the same day even if the test passes midnight.
  Engine::DeviceClock::SetFixed(Engine::DeviceClock::FromLocal({2026, 12, 24, 10, 0, 0}));
  const std::string claim = "wait-until-object ClaimButton 20\nclick-object ClaimButton\nwait-until-scene Menu\n";
  EXPECT_EQ(Run({}, claim), 0) << err.str();
  EXPECT_EQ(Report()["scene"], "Menu");
  // A fresh start has three tips and the first day's award adds one.
  EXPECT_EQ(Report()["tip_items"], 3 + 1);
  EXPECT_EQ(Report()["errors"], nlohmann::json::array());

  // The award scene is passed through again, with nothing left to claim.
  EXPECT_EQ(Run({}, "wait-until-scene Menu 20\nwait 1\nclick-object ClaimButton\n"), 3);
  // Status 3 is the result wanted here: the menu is reached, and then the click fails because no
  // claim button is shown.
  EXPECT_NE(err.str().find("ClaimButton"), std::string::npos) << err.str();
  EXPECT_EQ(Report()["scene"], "Menu");
  // Still four, so the saved progress was read back and the award was not granted twice.
  EXPECT_EQ(Report()["tip_items"], 4);
  // The fixed time is shared by the whole process and would carry over into later tests. The
  // checks above use EXPECT, which goes on after a failure; an ASSERT among them could leave
  // without reaching this line.
  Engine::DeviceClock::SetFixed(std::nullopt);
}

TEST(InputScript, EachLineIsCheckedForItsCommandAndArguments) {
  struct Case {
    const char* text;
    const char* error;  // empty: accepted
  };
  for (const Case& c : {Case{"# nothing\n\n   \n", ""}, Case{"wait 0.5 # half a second\nframes 3\n", ""},
                        Case{"drag 1 2 3 4\ndrag 1 2 3 4 0.5\nkey Z ctrl\nkey Tab shift+alt\n", ""},
                        Case{"click-object PauseBtn\nscreenshot a.png\nexpect-state Game\n", ""},
                        Case{"frames 2.5\n", "s:1: '2.5' is not a whole number from 0 to 1000000"},
                        Case{"wait -1\n", "s:1: '-1' is not a number from 0 to 3600"},
                        // Every number has a bound: none runs for ever or overflows what it becomes.
                        Case{"wait 3600\nframes 1000000\ndrag 0 0 100000 100000 600\ndrag-cell 7 7 0 0\n", ""},
                        Case{"wait 1e300\n", "s:1: '1e300' is not a number from 0 to 3600"},
                        Case{"frames 1e18\n", "s:1: '1e18' is not a whole number from 0 to 1000000"},
                        Case{"drag 1 2 3 4 36000000\n", "s:1: '36000000' is not a number from 0 to 600"},
                        Case{"drag-cell 1e300 0 0 0\n", "s:1: '1e300' is not a whole number from 0 to 7"},
                        Case{"click-cell 0 8\n", "s:1: '8' is not a whole number from 0 to 7"},
                        Case{"click 1e9 4\n", "s:1: '1e9' is not a number from 0 to 100000"},
                        Case{"key space\nkey escape ctrl\nkey F11\n", ""},
                        Case{"key NoSuchKey\n", "s:1: unknown key 'NoSuchKey'"},
                        Case{"down 3\n", "s:1: down takes 2 arguments, not 1"},
                        Case{"drag 1 2 3\n", "s:1: drag takes 4 to 5 arguments, not 3"},
                        Case{"key\n", "s:1: key takes 1 to 9 arguments, not 0"},
                        Case{"key Z hyper\n", "s:1: unknown modifier 'hyper'"},
                        Case{"pad a\npad dpleft\npad unplug\nstick up\n", ""},
                        Case{"pad trigger\n", "s:1: unknown controller button 'trigger'"},
                        Case{"stick around\n", "s:1: the stick goes left, right, up or down, not 'around'"},
                        Case{"wait-until-scene Menu\nwait-until-state Level 2.5\nwait-until-object ClaimButton 0\n", ""},
                        Case{"wait-until-scene\n", "s:1: wait-until-scene takes 1 to 2 arguments, not 0"},
                        Case{"wait-until-state Game soon\n", "s:1: 'soon' is not a number from 0 to 3600"},
                        Case{"wait 1\n\nfly\n", "s:3: unknown command 'fly'"}}) {
    // Declared inside the loop, so a message from one case cannot pass for that of the next.
    std::string error;
    const auto script = InputScript::Parse("s", c.text, &error);
    // An empty expected error means that the text must parse, so the result and the message are
    // checked against each other.
    EXPECT_EQ(script.has_value(), std::string(c.error).empty()) << c.text;
    EXPECT_EQ(error, c.error) << c.text;
  }
  std::string error;
  const auto script = InputScript::Parse("s", "drag 10 20 30 40\nkey Left shift\n", &error);
  ASSERT_TRUE(script);
  // Arguments are kept by kind: coordinates and times under numbers, key names and modifiers under
  // words.
  EXPECT_EQ(script->mCommands[0].numbers, (std::vector<double>{10, 20, 30, 40}));
  EXPECT_EQ(script->mCommands[1].words, (std::vector<std::string>{"Left", "shift"}));
  EXPECT_EQ(script->mCommands[1].line, 2);

  const auto waits = InputScript::Parse("s", "wait-until-scene Menu\nwait-until-object Gift 2.5\n", &error);
  ASSERT_TRUE(waits) << error;
  EXPECT_EQ(waits->mCommands[0].words, (std::vector<std::string>{"Menu"}));
  // A wait written without a limit holds the default as its number, just as if the script had
  // given it.
  EXPECT_EQ(waits->mCommands[0].numbers, (std::vector<double>{InputScript::kDefaultWaitUntilSeconds}));
  EXPECT_EQ(waits->mCommands[1].numbers, (std::vector<double>{2.5}));
}

}  // namespace

// The whole game from launch, as a player meets it: the logo, today's
// award claimed, the title screen, the first category, level 1 won by its
// stored solution, Escape on the win screen back to the browser, and level 1
// passed there with its stars.
TEST_F(ScriptedGameTest, FromStartThroughLevelOneAndBackToTheBrowser) {
  // Needed only to write the script: DragScript plays the solution on this copy, while the game
  // loads its own.
  auto board = ShippedLevel(1);
  std::ostringstream script;
  // The lines of DragScript fit in the middle because they begin with a wait and a check for the
  // Game state, which covers the level's opening, and end on the Result state. The lines after
  // them start from the win screen. Coordinates such as 288 647 are pixels, so they depend on the
  // window size and the menu's layout.
  script << "wait-until-object ClaimButton   # past the logo, the daily award\n"
            "click-object ClaimButton\n"
            "wait-until-state Start\n"
            "drag 288 647 20 647 0.4   # the play button slid left: the level browser\n"
            "wait 0.5\n"
            "expect-state Level\n"
            "click 288 318   # the first category\n"
            "wait 1\n"
            "click-object LevelIcon_0_0\n"
         << DragScript(*board)
         << "wait 4   # the stars, then the win screen's buttons\n"
            "key Escape   # back to the menu\n"
            "wait 1\n"
            "expect-state Level\n"
            "click 288 318\n"
            "wait 1\n";
  // No level or scene is given, so the game goes through its normal launch.
  ASSERT_EQ(Run({}, script.str()), 0) << err.str() << script.str();
  const auto report = Report();
  EXPECT_EQ(report["scene"], "Menu");
  EXPECT_EQ(report["state"], "Level");
  // Stops the test if the list is too short, as the lines below index into it.
  ASSERT_GE(report["level_icons"].size(), 12u) << report.dump();
  EXPECT_EQ(report["level_icons"][0], (nlohmann::json{{"level", 1}, {"stars", 3}, {"best", true}, {"locked", false}}));
  EXPECT_EQ(report["level_icons"][1]["locked"], false) << "level 2 is open now";
  // Winning level 1 opens the next level and no further one.
  EXPECT_EQ(report["level_icons"][2]["locked"], true);
  EXPECT_EQ(report["errors"], nlohmann::json::array());
}
