/*
 * Plays level 3 through scripted input and checks the outcome in the run's report. The winning
 * test also reads the saved progress back through the command-line tool, so it covers what reached
 * the disk. The undo test instead compares the reported cells with a board moved directly in code.
 * Both read their results only after the run has returned 0.
 */
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "app/shunt-tool/commands/ToolRunner.h"
#include "tests/shunt/ScriptedGameFixture.h"

namespace {

class PlayToTheWinTest : public ScriptedGameTest {
 protected:
  // The progress as shunt-tool reads it from the game's data folder.
  nlohmann::json Progress() {
    std::ostringstream toolOut, toolErr;
    Reset();
    const int status = ToolRunner::Run(
        {"prefs", "dump", "--progress", "--json", "--file", folder.File("data/prefs.txt")}, toolOut, toolErr);
    // A fatal ASSERT cannot be used in a function that returns a value, so a failed status is
    // recorded and parsing still goes ahead.
    EXPECT_EQ(status, 0) << toolErr.str();
    return nlohmann::json::parse(toolOut.str());
  }
  // The results the progress lists for one level, or null.
  static nlohmann::json LevelResult(const nlohmann::json& progress, int level) {
    for (const auto& category : progress["categories"]) {
      for (const auto& result : category["levels"]) {
        if (result["id"] == level) return result;
      }
    }
    return nullptr;
  }
};

}  // namespace

TEST_F(PlayToTheWinTest, PlayingTheStoredSolutionWinsThreeStarsAndTheProgressKeepsThem) {
  auto board = ShippedLevel(3);
  const std::string script = DragScript(*board) + "wait 2.5\n";
  ASSERT_EQ(Run({"--level", "3"}, script), 0) << err.str() << script;
  const auto report = Report();
  EXPECT_EQ(report["state"], "Result");
  EXPECT_EQ(report["result"], "Win");
  EXPECT_EQ(report["stars"], 3);
  EXPECT_EQ(report["best"], true);
  const auto progress = Progress();
  const auto result = LevelResult(progress, 3);
  // Stops here on null, before the fields are read.
  ASSERT_FALSE(result.is_null()) << progress.dump(2);
  EXPECT_EQ(result["stars"], 3) << result.dump();
  EXPECT_EQ(result["best"], true) << result.dump();
  EXPECT_EQ(result["bestMoves"], 3) << result.dump();
  // The total equals this one level's stars, so the data folder must hold no stars from other
  // levels.
  EXPECT_EQ(progress["stars"], 3);
}

TEST_F(PlayToTheWinTest, TwoMovesAndAnUndoLeaveTheBoardOfTheFirstMove) {
  // Level 3: block 3 up two cells, then block 2 up two cells, then undo.
  const std::string script =
      "wait 1\nexpect-state Game\ndrag-cell 3 3 1 3\nwait 0.3\ndrag-cell 3 4 1 4\nwait 0.3\nkey z ctrl\nwait 0.3\n";
  ASSERT_EQ(Run({"--level", "3"}, script), 0) << err.str();
  const auto report = Report();
  // Two moves less one undone leaves 1.
  EXPECT_EQ(report["moves"], 1);
  auto board = ShippedLevel(3);
  ASSERT_TRUE(board->TryPutBlockTo(3, 0, 3));
  const auto expected = board->CreateSnapshot();
  std::vector<int> codes;
  for (int code : report["board"]["codes"]) codes.push_back(code);
  // A 5x5 board has 25 cells; checking this first keeps an empty or short list from passing the
  // loop.
  ASSERT_EQ(codes.size(), 25u);
  for (size_t i = 0; i < codes.size(); ++i) {
    EXPECT_EQ(codes[i], expected->Data()[i]) << "cell " << i;
  }
  EXPECT_EQ(report["errors"], nlohmann::json::array());
}
