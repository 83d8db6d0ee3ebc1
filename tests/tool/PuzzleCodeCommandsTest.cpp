/*
 * Tests the commands that turn a level file into a one-line puzzle code and back, and the daily
 * command, which prints such a code for a date. The round trip compares the code with
 * PuzzleCode::Encode and the files with the board rows they came from. Refusals come in two kinds:
 * status 2 for a text or a call that cannot be used, and 1 for a proper board that leaves nothing
 * to solve.
 */
#include <gtest/gtest.h>

#include "board/BoardText.h"
#include "board/PuzzleCode.h"
#include "tests/support/TempFolder.h"
#include "tests/tool/LevelFiles.h"
#include "tests/tool/ToolTestSupport.h"

using DataOfBoard::BoardText;

namespace {

// Block 1 must go up before the red block can leave: two moves.
const std::vector<std::string> kRows = {".....", "...A.", "RR.A.", ".....", "....."};

}  // namespace

TEST(PuzzleCodeCommands, ACodeGoesFromAFileToAFileAndBack) {
  TempFolder folder;
  const ToolResult code = RunTool({"code", WriteLevel(folder, "start.bytes", kRows)});
  ASSERT_EQ(code.code, 0) << code.err;
  // Cuts the closing newline, so that the code can be passed on as an argument.
  const std::string text = code.out.substr(0, code.out.size() - 1);
  EXPECT_EQ(code.out, DataOfBoard::PuzzleCode::Encode(*BoardText::FromRows(kRows)) + "\n");

  const std::string plain = folder.File("plain.bytes");
  const ToolResult written = RunTool({"from-code", text, "--out", plain});
  ASSERT_EQ(written.code, 0) << written.err;
  EXPECT_EQ(written.out, BoardText::ToString(*BoardText::FromRows(kRows)) + "\nwrote " + plain + "\n");
  EXPECT_EQ(BoardText::ToRows(*ReadLevel(plain)), kRows);
  // Without --solve the file holds the layout alone and no moves.
  EXPECT_EQ(ReadLevel(plain)->mBoardMoves, nullptr);

  const std::string solved = folder.File("solved.bytes");
  const ToolResult withSolution = RunTool({"from-code", text, "--out", solved, "--solve"});
  ASSERT_EQ(withSolution.code, 0) << withSolution.err;
  EXPECT_NE(withSolution.out.find("shortest solution: 2 moves\n"), std::string::npos) << withSolution.out;
  const auto level = ReadLevel(solved);
  // Block 1 leaves the red row and the red block slides out, which makes two. The stored solution
  // is then checked against the board.
  EXPECT_EQ(level->mUseSteps, 2);
  EXPECT_TRUE(level->StoredSolutionProblem().empty()) << level->StoredSolutionProblem();
  // The code covers the layout only, so the file with a solution gives the same code as the one
  // without.
  EXPECT_EQ(RunTool({"code", solved}).out, code.out);
}

TEST(PuzzleCodeCommands, CodesThatAreNoPuzzleOrNoTaskAreRefused) {
  TempFolder folder;
  const std::string out = folder.File("out.bytes");
  struct Case {
    std::vector<std::string> args;
    int code;
    const char* error;
  };
  const std::string solvedAlready = DataOfBoard::PuzzleCode::Encode(*BoardText::FromRows({".....", ".....", "...RR", ".....", "....."}));
  // Block A lies in the red block's own row and can only slide along it, so it stays between the
  // red block and the exit.
  const std::string walledIn = DataOfBoard::PuzzleCode::Encode(*BoardText::FromRows({".....", ".....", "RR.AA", ".....", "....."}));
  const Case cases[] = {
      {{"from-code", "1FF", "--out", out}, 2, "shunt-tool from-code: the board has no red block"},
      {{"from-code", "1FF!", "--out", out}, 2, "shunt-tool from-code: a puzzle code has only letters"},
      {{"from-code", "1FFAAAAAACQ"}, 2, "shunt-tool from-code: needs --out FILE"},
      {{"from-code", solvedAlready, "--out", out, "--solve"}, 1, "shunt-tool from-code: the red block is on the exit already"},
      {{"from-code", walledIn, "--out", out, "--solve"}, 1, "shunt-tool from-code: the board has no solution"},
  };
  for (const Case& c : cases) {
    const ToolResult result = RunTool(c.args);
    EXPECT_EQ(result.code, c.code) << c.args[1];
    // A search from the end that may only match at position 0 tests whether the message starts
    // with the expected text.
    EXPECT_EQ(result.err.rfind(c.error, 0), 0u) << result.err;
  }
  EXPECT_FALSE(std::filesystem::exists(out)) << "nothing is written for a refused code";
}

TEST(DailyCommand, PrintsTheDatesPuzzleAndRefusesNoDate) {
  const ToolResult daily = RunTool({"daily", "2026-12-21"});
  ASSERT_EQ(daily.code, 0) << daily.err;
  // The same date has to give the same puzzle each time, so code and length are fixed here; a
  // change in how puzzles are made or picked would show up in this line.
  EXPECT_NE(daily.out.find("date: 2026-12-21\ncode: 1GGJFVwkAQAAAEAAB\nshortest solution: 18 moves\n"), std::string::npos)
      << daily.out;
  // The text has the shape of a date, but February has no day 30; the calendar is checked and not
  // just the format.
  const ToolResult bad = RunTool({"daily", "2026-02-30"});
  EXPECT_EQ(bad.code, 2);
  EXPECT_EQ(bad.err, "shunt-tool daily: not a date: 2026-02-30 (see 'shunt-tool help daily')\n");
}
