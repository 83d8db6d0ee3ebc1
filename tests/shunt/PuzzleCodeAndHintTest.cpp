#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "app/shunt-tool/commands/ToolRunner.h"
#include "board/PuzzleCode.h"
#include "game/playscreen/DailyRecord.h"
#include "solver/layouts/DailyPuzzle.h"
#include "solver/search/HintSearch.h"
#include "tests/shunt/ScriptedGameFixture.h"

namespace {

class PuzzleCodeAndHintTest : public ScriptedGameTest {
 protected:
  std::string Tool(const std::vector<std::string>& args, int status = 0) {
    std::ostringstream toolOut, toolErr;
    Reset();
    EXPECT_EQ(ToolRunner::Run(args, toolOut, toolErr), status) << toolErr.str();
    return toolOut.str();
  }
};

// The drag lines of `moves` played from `board`, without DragScript's
// opening and closing lines.
std::string DragLines(BoardData& board, std::shared_ptr<const DataOfBoard::BoardMoves> moves) {
  board.mBoardMoves = std::move(moves);
  std::string script = DragScript(board);
  script.erase(0, script.find('\n', script.find('\n') + 1) + 1);
  return script;
}

}  // namespace

TEST_F(PuzzleCodeAndHintTest, AHintOffTheSolutionsPathTakesOverAndWinsAlongAShortestWay) {
  // Level 3's solution moves block 3 up first; block 2 up one cell leaves
  // that path.
  auto board = ShippedLevel(3);
  ASSERT_TRUE(board->TryBlockMoveUp(2));
  HintSearch search(*board, 20, {});
  ASSERT_EQ(search.Run(), HintSearch::EStatus::Solved);
  const int shortest = static_cast<int>(search.Solution()->Count());
  const bool continues = search.Solution()->mBlockMoveDataList.front().mBlockID == 2;
  const std::string script =
      "wait 1\nexpect-state Game\ndrag-cell 3 4 2 4\nwait 0.3\nkey h\nwait 1\n" + DragLines(*board, search.Solution());
  ASSERT_EQ(Run({"--level", "3"}, script), 0) << err.str() << script;
  const auto report = Report();
  EXPECT_EQ(report["state"], "Result");
  EXPECT_EQ(report["result"], "Win");
  EXPECT_TRUE(RedOnExit(report));
  // The move before the hint counts; block 2 going on up continues it.
  EXPECT_EQ(report["moves"], 1 + shortest - (continues ? 1 : 0));
  EXPECT_EQ(report["errors"].size(), 0u) << report["errors"].dump();
}

TEST_F(PuzzleCodeAndHintTest, ALevelsCodeOpensWithBoardAndItsResultIsKeptPerCode) {
  const std::string file = std::string(SHUNT_SOURCE_DIR) + "/Assets/Resources/Levels/3.bytes";
  std::string code = Tool({"code", file});
  code.pop_back();
  auto board = ShippedLevel(3);
  const std::string script = DragScript(*board) + "wait 2.5\n";
  ASSERT_EQ(Run({"--board", code}, script), 0) << err.str() << script;
  const auto report = Report();
  EXPECT_EQ(report["code"], code);
  EXPECT_EQ(report["level"], nullptr);
  EXPECT_EQ(report["result"], "Win");
  EXPECT_EQ(report["stars"], 3) << "the par was searched for: the stars work as for a level";
  EXPECT_EQ(report["best"], true);
  const std::string prefs = folder.File("data/prefs.txt");
  EXPECT_EQ(Tool({"prefs", "get", "CodeStars_" + code, "--file", prefs}), "3\n");
  EXPECT_EQ(Tool({"prefs", "get", "CodeBestMoves_" + code, "--file", prefs}), "3\n");
  // The catalogue's stars stay apart.
  Tool({"prefs", "get", "StartCount_3", "--file", prefs}, 1);

  // The board written back from the code is the level's.
  const std::string back = folder.File("back.bytes");
  Tool({"from-code", code, "--out", back});
  EXPECT_EQ(Tool({"code", back}), code + "\n");
}

TEST_F(PuzzleCodeAndHintTest, ABadCodeIsRefusedWithItsReason) {
  EXPECT_EQ(Run({"--board", "1FF"}, "wait 1\n"), 2);
  EXPECT_NE(err.str().find("shunt: --board 1FF: the board has no red block"), std::string::npos) << err.str();
}

TEST_F(PuzzleCodeAndHintTest, TodaysPuzzleOpensOnItsPanelAndItsWinAndStreakOutliveTheGame) {
  const DailyPuzzle::Result today = DailyPuzzle::Build(DailyRecord::Today());
  ASSERT_TRUE(today.mBoard);
  // A new player meets the square block's lesson on the first board that has one.
  bool square = false;
  for (const auto& block : today.mBoard->BlockDic()) square = square || block.Type() == GlobalDefine::EBlockType::SQ_2;
  const std::string lesson = square ? "wait-until-object CloseBtn 3\nwait 1  # the panel slides in\nclick-object CloseBtn\n" : "";
  const std::string title =
      "wait-until-object DailyPuzzleButton 20\n"
      "click-object DailyPuzzleButton\n"
      "wait-until-object DailyPlayButton 5\n";
  ASSERT_EQ(Run({}, "wait-until-object ClaimButton 20\nclick-object ClaimButton\n" + title +
                        "click-object DailyPlayButton\nwait-until-state Ready 5\n" + lesson +
                        DragScript(*today.mBoard)),
            0)
      << err.str() << Report().dump();
  auto report = Report();
  EXPECT_EQ(report["code"], today.mCode);
  EXPECT_EQ(report["result"], "Win");
  EXPECT_EQ(report["stars"], 3);

  // A new process on the same data: the award is claimed, the title comes
  // first, and the panel reads the kept result.
  ASSERT_EQ(Run({}, title + "wait 0.5\n"), 0) << err.str();
  report = Report();
  EXPECT_EQ(report["scene"], "Menu");
  EXPECT_EQ(report["daily"], (nlohmann::json{{"date", DailyPuzzle::Text(DailyRecord::Today())},
                                             {"streak", 1},
                                             {"moves", today.mMoves},
                                             {"stars", 3}}));
}
