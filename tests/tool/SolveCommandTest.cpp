/*
 * Tests the solve command with both of its searches, the pruned one of the map editor and the
 * exact one behind --exact, and from-text, which makes level files for it. Boards are written from
 * rows, solved through the command line, and read back where --write should have changed them. The
 * pruned search records results in a hash library under the working directory; tests that are not
 * about it pass --no-library or work in a HashLibraryFolder. Status 0 means solved, 1 that no
 * solution was found, and 2 a bad argument or file.
 */
#include <cmath>
#include <filesystem>
#include <iterator>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "board/BoardText.h"
#include "engine/io/BinaryReader.h"
#include "engine/io/BinaryWriter.h"
#include "solver/search/BoardHashLibrary.h"
#include "tests/solver/HashLibraryFolder.h"
#include "tests/tool/LevelFiles.h"
#include "tests/tool/ToolTestSupport.h"

using namespace DataOfBoard;
using EMoveDir = GlobalDefine::EMoveDir;

namespace {

// 6x6: the V_2 (block 1) has to leave the exit row before the red block
// (block 2) can slide out; a board where an H_3 in the exit row blocks it
// for good.
const std::vector<std::string> kTwoMoves = {"......", "....A.", "RR..A.", "......", "......", "......"};
// Block B can shift by one cell, from columns 2-4 to 3-5, and still lies in the way: the red block
// gets no further than columns 1-2.
const std::vector<std::string> kUnsolvable = {"......", "......", "RRBBB.", "......", "......", "......"};
// Five moves, but the map editor's solver skips the moves that lead there.
const std::vector<std::string> kPrunedMiss = {"GGBBLC", "FFBBLC", "HKKRRJ", "HAAAAJ", "H.DDII", ".EEEII"};

}  // namespace

TEST(SolveCommand, PrintsTheMovesOrNoSolution) {
  TempFolder folder;
  ToolResult solved = RunTool({"solve", WriteLevel(folder, "two.bytes", kTwoMoves), "--no-library"});
  EXPECT_EQ(solved.code, 0) << solved.err;
  // Block 1 stands in rows 1-2 of column 4; one step up puts it in rows 0-1 and frees row 2. The
  // red block then goes from columns 0-1 to 4-5, which is 4 steps.
  EXPECT_EQ(solved.out, "有解:2步\n1) block 1 moves Up for 1 steps\n2) block 2 moves Right for 4 steps\n");

  // A limit one below the solution's length reads the same as a board without a solution, in text
  // and in status.
  ToolResult limited = RunTool({"solve", folder.File("two.bytes"), "--max", "1", "--no-library"});
  EXPECT_EQ(limited.code, 1);
  EXPECT_EQ(limited.out, "无解\n");

  ToolResult unsolvable = RunTool({"solve", WriteLevel(folder, "boxed.bytes", kUnsolvable), "--no-library"});
  EXPECT_EQ(unsolvable.code, 1);
  EXPECT_EQ(unsolvable.out, "无解\n");
}

TEST(SolveCommand, JsonCarriesTheMovesHashAndSearchSize) {
  TempFolder folder;
  const std::string path = WriteLevel(folder, "two.bytes", kTwoMoves);
  ToolResult json = RunTool({"solve", path, "--json", "--no-library"});
  EXPECT_EQ(json.code, 0) << json.err;
  const std::string hash = std::to_string(BoardText::FromRows(kTwoMoves)->CreateSnapshot()->Hash());
  // The fixed part ends where the number of states begins; that number and the time may change
  // with the search, so they are checked separately and loosely.
  const std::string head =
      "{\"solvable\":true,\"count\":2,\"moves\":[[1,\"Up\",1],[2,\"Right\",4]],\"start_hash\":" + hash + ",\"states\":";
  ASSERT_EQ(json.out.substr(0, head.size()), head) << json.out;
  ASSERT_TRUE(json.out.ends_with("}\n")) << json.out;
  // The ordered variant keeps the keys as printed; the plain one would sort them, and the check
  // for the last key below would mean nothing.
  const auto parsed = nlohmann::ordered_json::parse(json.out);
  EXPECT_GT(parsed["states"].get<long long>(), 0);
  const double seconds = parsed["seconds"].get<double>();
  // Rounding to thousandths must leave the number as it is, so more than three decimals would
  // fail.
  EXPECT_EQ(seconds, std::round(seconds * 1000) / 1000) << "seconds to the millisecond";
  EXPECT_EQ(std::prev(parsed.end()).key(), "seconds") << json.out;

  ToolResult none = RunTool({"solve", WriteLevel(folder, "boxed.bytes", kUnsolvable), "--json", "--no-library"});
  EXPECT_EQ(none.code, 1);
  EXPECT_NE(none.out.find("{\"solvable\":false,\"count\":0,\"moves\":[],"), std::string::npos) << none.out;
}

TEST(SolveCommand, WriteAttachesTheSolutionOnlyWhenThereIsOne) {
  TempFolder folder;
  const std::string path = WriteLevel(folder, "two.bytes", kTwoMoves);
  // The command writes into the file it has read, so the same path is read back below.
  ToolResult written = RunTool({"solve", path, "--write", "--no-library"});
  EXPECT_EQ(written.code, 0) << written.err;
  auto board = ReadLevel(path);
  EXPECT_EQ(board->mUseSteps, 2);
  ASSERT_TRUE(board->mBoardMoves);
  EXPECT_EQ(board->mBoardMoves->mBlockMoveDataList,
            (std::vector<BoardMoves::BlockMoveData>{{1, EMoveDir::Up, 1}, {2, EMoveDir::Right, 4}}));

  const std::string boxed = WriteLevel(folder, "boxed.bytes", kUnsolvable);
  // The bytes are kept for comparison, since a failed solve must leave the file untouched even
  // with --write.
  const std::string before = folder.Read("boxed.bytes");
  EXPECT_EQ(RunTool({"solve", boxed, "--write", "--no-library"}).code, 1);
  EXPECT_EQ(folder.Read("boxed.bytes"), before);
}

TEST(SolveCommand, ExactFindsWhatThePrunedSearchMissesAndNamesItsLimits) {
  HashLibraryFolder library;
  const std::string path = WriteLevel(library.Dir(), "miss.bytes", kPrunedMiss);
  // Confirms that the pruned search still misses this board; without that the exact result below
  // would prove nothing.
  EXPECT_EQ(RunTool({"solve", path, "--no-library"}).out, "无解\n");

  // No --no-library is given here, so the missing folder checked below is due to the exact search
  // itself.
  ToolResult exact = RunTool({"solve", path, "--exact", "--write"});
  EXPECT_EQ(exact.code, 0) << exact.err;
  // Compares the first line only: the length is certain to be the shortest, but which five moves
  // are printed is left open.
  EXPECT_EQ(exact.out.substr(0, exact.out.find('\n')), "有解:5步");
  EXPECT_EQ(ReadLevel(path)->mBoardMoves->Count(), 5u);
  EXPECT_FALSE(std::filesystem::exists(BoardHashLibrary::kFolder)) << "the exact search keeps out of the library";

  ToolResult json = RunTool({"solve", path, "--exact", "--json"});
  EXPECT_EQ(json.code, 0);
  EXPECT_EQ(json.out.rfind("{\"solvable\":true,\"count\":5,\"moves\":[[", 0), 0u) << json.out;
  EXPECT_NE(json.out.find(",\"exact\":true,\"outcome\":\"solved\",\"visited\":"), std::string::npos) << json.out;

  struct Case {
    std::vector<std::string> args;
    std::string out;
    std::string outcome;
  };
  const std::string boxed = WriteLevel(library.Dir(), "boxed.bytes", kUnsolvable);
  // A limit of 4 is one short of the five moves needed. Three states run out before the first move
  // has been searched through, so only 0 moves are ruled out. Both answers name the limit and do
  // not claim that there is no solution.
  for (const Case& c : {Case{{"--max", "4"}, "no solution within 4 moves\n", "move_limit"},
                        Case{{"--max-states", "3"}, "no solution within 0 moves; the search stopped at 3 states\n",
                             "state_limit"}}) {
    std::vector<std::string> args = {"solve", path, "--exact"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    ToolResult limited = RunTool(args);
    EXPECT_EQ(limited.code, 1);
    EXPECT_EQ(limited.out, c.out);
    args.push_back("--json");
    EXPECT_NE(RunTool(args).out.find("\"outcome\":\"" + c.outcome + "\""), std::string::npos) << c.outcome;
  }
  const std::string before = library.Dir().Read("boxed.bytes");
  ToolResult none = RunTool({"solve", boxed, "--exact", "--write"});
  EXPECT_EQ(none.code, 1);
  // With no limit in play the search has run out of positions, so here the plain answer that there
  // is no solution is justified.
  EXPECT_EQ(none.out, "无解\n");
  EXPECT_EQ(library.Dir().Read("boxed.bytes"), before);
}

// A red block already on the exit: the exact search needs no move; the
// pruned one, which tests children only, is not asked (it would answer with
// a move of another block, or find nothing when nothing can move).
TEST(SolveCommand, AStartOnTheGoalIsSolvedInNoMovesOrSaidToBeSolved) {
  TempFolder folder;
  // The red block covers columns 4-5 in both boards. In the first, block A can still move; in the
  // second all 36 cells are taken and nothing can.
  const std::vector<std::string> othersMove = {"......", "......", "....RR", "A.....", "A.....", "......"};
  const std::vector<std::string> nothingMoves = {"AABBBB", "CCDDDD", "EEEERR", "FFGGGG", "HHIIII", "JJKKKK"};
  for (const auto* rows : {&othersMove, &nothingMoves}) {
    const std::string path = WriteLevel(folder, "on.bytes", *rows);
    ToolResult exact = RunTool({"solve", path, "--exact"});
    EXPECT_EQ(exact.code, 0) << exact.err;
    EXPECT_EQ(exact.out, "有解:0步\n");
    // The pruned search gets a sentence of its own in place of a count, but the status is 0 as for
    // any solved board.
    ToolResult pruned = RunTool({"solve", path, "--no-library"});
    EXPECT_EQ(pruned.code, 0) << pruned.err;
    EXPECT_EQ(pruned.out, "the board is already solved: the red block covers the exit\n");
    ToolResult json = RunTool({"solve", path, "--no-library", "--json"});
    EXPECT_EQ(json.out.rfind("{\"solvable\":true,\"count\":0,\"moves\":[],", 0), 0u) << json.out;
    EXPECT_NE(json.out.find("\"already_solved\":true"), std::string::npos) << json.out;
  }
}

// A puzzle traded in the one-line notation becomes a level file that the
// exact search solves; a wall is refused.
TEST(SolveCommand, FromTextWritesALevelFileOfTheOneLineNotation) {
  TempFolder folder;
  const std::string path = folder.File("line.bytes");
  // The 36 characters are six rows of six, read from the top. In this notation A is the red block,
  // so it comes out as R and the notation's B becomes the board's A.
  ToolResult written = RunTool({"from-text", "....B.....B.AA..B...................", "--out", path});
  EXPECT_EQ(written.code, 0) << written.err;
  EXPECT_EQ(written.out, "....A.\n....A.\nRR..A.\n......\n......\n......\nwrote " + path + "\n");
  ToolResult solved = RunTool({"solve", path, "--exact"});
  // Block 1 fills rows 0-2 of column 4. It cannot go up, and after one or two steps down it would
  // still cover row 2, so it takes all three.
  EXPECT_EQ(solved.out, "有解:2步\n1) block 1 moves Down for 3 steps\n2) block 2 moves Right for 4 steps\n");

  // The same line with a wall in its first cell, so the wall alone is the reason for the refusal.
  ToolResult wall = RunTool({"from-text", "x...B.....B.AA..B...................", "--out", folder.File("x.bytes")});
  EXPECT_EQ(wall.code, 2);
  EXPECT_EQ(wall.err,
            "shunt-tool from-text: walls (x) have no place on our boards (see 'shunt-tool help from-text')\n");
  EXPECT_FALSE(std::filesystem::exists(folder.File("x.bytes")));
}

TEST(SolveCommand, RecordsTheResultInTheWorkingDirectorysLibrary) {
  HashLibraryFolder library;
  const std::string path = WriteLevel(library.Dir(), "two.bytes", kTwoMoves);
  ToolResult skipped = RunTool({"solve", path, "--no-library"});
  EXPECT_EQ(skipped.code, 0);
  EXPECT_FALSE(std::filesystem::exists(BoardHashLibrary::kFolder));

  ToolResult solved = RunTool({"solve", path});
  EXPECT_EQ(solved.code, 0) << solved.err;
  EXPECT_FALSE(BoardHashLibrary::IsLoaded()) << "the command leaves the library as it found it";
  // The command has unloaded the library, so loading it here reads what was written to disk.
  BoardHashLibrary::Load();
  // The entry is found under the hash of the start position and holds the length of the solution,
  // 2.
  EXPECT_EQ(BoardHashLibrary::CheckHash(BoardText::FromRows(kTwoMoves)->CreateSnapshot()->Hash()), 2);
  EXPECT_TRUE(std::filesystem::exists(HashLibraryFolder::LibraryPath("HashLibrary_test.bytes")));
}

TEST(SolveCommand, BadArgumentsAndFilesExitWithTwo) {
  TempFolder folder;
  const std::string path = WriteLevel(folder, "two.bytes", kTwoMoves);
  // The file ends after three bytes, so it can be opened but not read as a whole level.
  folder.Write("short.bytes", std::string("\x06\x06\x01", 3));
  // Covers a missing and a doubled path, limits of zero, a limit that is no number, an unknown
  // option, and files that are absent or cut short.
  const std::vector<std::vector<std::string>> cases = {
      {"solve"},
      {"solve", path, path},
      {"solve", path, "--max", "0"},
      {"solve", path, "--max", "many"},
      {"solve", path, "--fast"},
      {"solve", path, "--exact", "--max-states", "0"},
      {"solve", folder.File("missing.bytes")},
      {"solve", folder.File("short.bytes")},
  };
  for (const auto& args : cases) {
    ToolResult result = RunTool(args);
    EXPECT_EQ(result.code, 2) << ::testing::PrintToString(args);
    // The message must begin with the tool and command name, and the output stays empty, so an
    // error is not mistaken for an answer.
    EXPECT_EQ(result.err.rfind("shunt-tool solve: ", 0), 0u) << result.err;
    EXPECT_EQ(result.out, "");
  }
}
