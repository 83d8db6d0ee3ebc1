/*
 * Checks the commands that read one level file, mainly show and hash, with solve joining in for
 * malformed boards. The helpers write a small board, or raw bytes, into a temporary folder and
 * hand back the path, which goes to RunTool as an argument. Results are compared as exact text
 * where the format matters and as fragments elsewhere. Bad arguments and unreadable files must
 * give status 2 with an empty standard output, while surplus bytes after a level are just a
 * warning.
 */
#include <gtest/gtest.h>

#include "board/BoardText.h"
#include "engine/io/BinaryWriter.h"
#include "tests/board/RawLevel.h"
#include "tests/support/TempFolder.h"
#include "tests/tool/ToolTestSupport.h"

using namespace DataOfBoard;
using EMoveDir = GlobalDefine::EMoveDir;

namespace {

using Result = ToolResult;

// Takes raw bytes, so it can write damaged files as well as sound ones, and returns the full path
// for use as a command argument.
std::string WriteFile(const TempFolder& folder, const std::string& name, const std::vector<uint8_t>& bytes) {
  folder.Write(name, std::string(bytes.begin(), bytes.end()));
  return folder.File(name);
}

// A 5x5 level: a V_2 (id 1) before the red H_2 (id 2) in block order, with
// a two-move solution.
std::unique_ptr<BoardData> Level(bool withMoves) {
  auto board = BoardText::FromRows({"...A.", "...A.", "RR...", ".....", "....."});
  // Without moves mBoardMoves stays unset, which show --json prints as null with use_steps 0.
  if (withMoves) {
    auto moves = std::make_shared<BoardMoves>();
    moves->mBlockMoveDataList = {{1, EMoveDir::Up, 1}, {2, EMoveDir::Right, 3}};
    board->mBoardMoves = moves;
  }
  return board;
}

// Goes through the same WriteToStream as real level files; the test can call Level again with the
// same flag to get the expected values.
std::string LevelFile(const TempFolder& folder, const std::string& name, bool withMoves) {
  Engine::BinaryWriter bw;
  Level(withMoves)->WriteToStream(bw);
  return WriteFile(folder, name, bw.Bytes());
}

}  // namespace

TEST(ShowCommand, PrintsTheBoardLogOrOneJsonObject) {
  TempFolder folder;
  const std::string path = LevelFile(folder, "show.bytes", true);
  Result text = RunTool({"show", path});
  EXPECT_EQ(text.code, 0) << text.err;
  // The expected text comes from a board that was never saved, so anything lost between writing
  // and reading the file shows up here.
  EXPECT_EQ(text.out, Level(true)->ToLogText(true) + "\n");

  Result json = RunTool({"show", path, "--json"});
  EXPECT_EQ(json.code, 0) << json.err;
  const std::string hash = std::to_string(Level(true)->CreateSnapshot()->Hash());
  // Compared whole, which fixes key order and spacing too. The exit [2,4] is the last column of
  // the red block's row, counted from zero.
  EXPECT_EQ(json.out, "{\"rows\":5,\"cols\":5,\"hash\":" + hash +
                          ",\"exit\":[2,4],\"blocks\":[{\"id\":1,\"type\":\"V_2\",\"red\":false,\"row\":0,\"col\":3},"
                          "{\"id\":2,\"type\":\"H_2\",\"red\":true,\"row\":2,\"col\":0}],"
                          "\"moves\":[[1,\"Up\",1],[2,\"Right\",3]],\"use_steps\":2}\n");

  // The option stands before the file this time; both orders are accepted.
  Result noMoves = RunTool({"show", "--json", LevelFile(folder, "nomoves.bytes", false)});
  EXPECT_NE(noMoves.out.find("\"moves\":null,\"use_steps\":0}"), std::string::npos) << noMoves.out;
}

TEST(HashCommand, PrintsTheSignedSnapshotHash) {
  TempFolder folder;
  // The worked example: a lone red H_2 at (2,0) on a 5x5 board.
  Engine::BinaryWriter bw;
  BoardText::FromRows({".....", ".....", "RR...", ".....", "....."})->WriteToStream(bw);
  Result result = RunTool({"hash", WriteFile(folder, "hash.bytes", bw.Bytes())});
  EXPECT_EQ(result.code, 0) << result.err;
  // A literal on purpose: a value computed by the same hash code would still match after that code
  // changed, and this one would not.
  EXPECT_EQ(result.out, "1266579250\n");

  // Negative hashes print with their sign.
  Result negative = RunTool({"hash", LevelFile(folder, "negative.bytes", false)});
  int32_t expected = Level(false)->CreateSnapshot()->Hash();
  // Guards the premise: if this board's hash stopped being negative, the comparison below would no
  // longer say anything about the sign.
  ASSERT_LT(expected, 0);
  EXPECT_EQ(negative.out, std::to_string(expected) + "\n");
}

TEST(BoardCommands, BadArgumentsAndBadFilesEndWithStatusTwo) {
  TempFolder folder;
  const std::string good = LevelFile(folder, "good.bytes", true);
  // Five bytes end before the level does, so reading has to run out of data.
  const std::string truncated = WriteFile(folder, "truncated.bytes", {5, 5, 0, 0, 0});
  struct Case {
    std::vector<std::string> args;
    std::string err;
  };
  // The same option can be right for one command and wrong for another: --json belongs to show and
  // is refused by hash.
  const Case cases[] = {
      {{"show"}, "shunt-tool show: expects one level file"},
      {{"hash", good, good}, "shunt-tool hash: expects one level file"},
      {{"show", good, "--jsn"}, "shunt-tool show: unknown option --jsn"},
      {{"hash", good, "--json"}, "shunt-tool hash: unknown option --json"},
      {{"show", folder.File("missing.bytes")}, "Could not open file"},
      {{"hash", truncated}, "is not a level file: Unable to read beyond the end of the stream."},
  };
  for (const Case& c : cases) {
    Result result = RunTool(c.args);
    EXPECT_EQ(result.code, 2) << c.err;
    EXPECT_NE(result.err.find(c.err), std::string::npos) << result.err;
    // A failed command prints nothing on standard output, so a script reading it never takes an
    // error for a result.
    EXPECT_EQ(result.out, "");
  }
}

// A board no game can hold is bad input with its reason, and nothing else:
// neither a board to show nor a verdict of the solver.
TEST(BoardCommands, ABoardNoGameCanHoldIsBadInput) {
  TempFolder folder;
  for (const MalformedLevel& level : MalformedLevels()) {
    folder.Write("bad.bytes", level.bytes);
    // The first word is the command and the rest are its options. Solve runs in two modes, as
    // neither may get as far as searching such a board.
    for (const std::vector<std::string>& command :
         {std::vector<std::string>{"show"}, {"solve", "--no-library"}, {"solve", "--exact"}}) {
      // The file goes between command and options, for example solve, bad.bytes, --exact.
      std::vector<std::string> args = {command[0], folder.File("bad.bytes")};
      args.insert(args.end(), command.begin() + 1, command.end());
      Result result = RunTool(args);
      EXPECT_EQ(result.code, 2) << level.name << " " << command[0];
      EXPECT_EQ(result.out, "") << level.name << " " << command[0];
      // The whole of standard error is compared, so a second message after the reason would fail
      // as well.
      EXPECT_EQ(result.err, "shunt-tool " + command[0] + ": '" + folder.File("bad.bytes") +
                                "' is not a level file: " + level.problem + "\n")
          << level.name;
    }
  }
}

TEST(BoardCommands, BytesAfterTheLevelAreAWarningOnly) {
  TempFolder folder;
  Engine::BinaryWriter bw;
  Level(false)->WriteToStream(bw);
  // One byte more than the level needs; the warning gives the number of surplus bytes, not their
  // value.
  bw.WriteByte(9);
  Result result = RunTool({"hash", WriteFile(folder, "trailing.bytes", bw.Bytes())});
  EXPECT_EQ(result.code, 0);
  EXPECT_NE(result.err.find("has 1 bytes after the level"), std::string::npos) << result.err;
}

TEST(BoardCommands, HelpComesWithTheirUsage) {
  // rfind with position 0 can match only at the very start, so this is a starts-with test. The two
  // lines cover both ways to ask: the help command and the --help option.
  EXPECT_EQ(RunTool({"help", "show"}).out.rfind("usage: shunt-tool show FILE [--json]", 0), 0u);
  EXPECT_EQ(RunTool({"hash", "--help"}).out.rfind("usage: shunt-tool hash FILE", 0), 0u);
}
