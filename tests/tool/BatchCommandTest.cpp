/*
 * Drives the tool's batch subcommands and judges them by exit status, printed text and the files
 * they leave on disk. Each test starts in a temporary working directory with a fresh level table,
 * so the relative Assets and RecycledLevels paths lead there. The commands run inside the test
 * process, which is how a second thread can interrupt a build through ToolInterrupt.
 */
#include <atomic>
#include <filesystem>
#include <thread>

#include <gtest/gtest.h>

#include "app/shunt-tool/toolkit/ToolInterrupt.h"
#include "board/BoardText.h"
#include "engine/io/BinaryWriter.h"
#include "tests/support/WorkingFolder.h"
#include "tests/tool/LevelTableFile.h"
#include "tests/tool/ToolTestSupport.h"

namespace fs = std::filesystem;

namespace {

// A working directory with a level table of its own: two small levels, one
// with chosen block types, and two that no build reaches.
class BatchCommandTest : public ::testing::Test {
 protected:
  // The folder member is set up before this body runs, so the working directory has already
  // changed when the table is written.
  BatchCommandTest() {
    // A row is id, moves, board size and block types. Id 3 is left out, so a range across it
    // covers fewer levels than it has numbers.
    EXPECT_TRUE(WriteLevelTable({{1, 3, 5, "all"},
                                 {2, 5, 5, "all"},
                                 {4, 8, 6, "h2 h3 v2 v3 sq2"},
                                 {14, 45, 8, "all"},
                                 {15, 45, 8, "all"}}));
  }
  static bool LevelExists(int id) { return fs::exists("Assets/Resources/Levels/" + std::to_string(id) + ".bytes"); }

  // Lives as long as the fixture: its destructor brings the old working directory back after the
  // test body has ended.
  WorkingFolder mFolder;
};

}  // namespace

TEST_F(BatchCommandTest, BuildsChecksRecyclesAndRestoresARange) {
  ToolResult build = RunTool({"batch", "build", "1", "2", "--seed", "5"});
  ASSERT_EQ(build.code, 0) << build.err;
  EXPECT_TRUE(LevelExists(1) && LevelExists(2));
  EXPECT_NE(build.out.find("[2/2] level "), std::string::npos) << build.out;
  EXPECT_NE(build.out.find("batch build done: 2 of 2 levels in "), std::string::npos) << build.out;
  EXPECT_NE(build.err.find("关卡已保存:1\n"), std::string::npos) << build.err;
  EXPECT_NE(build.err.find("所有任务完成"), std::string::npos);
  EXPECT_TRUE(fs::exists("Assets/MapEditor/HashLibrary"));

  // Without an overwrite option, levels that already have a file are left alone: the second run
  // reports 0 levels and the bytes stay the same.
  const std::string before = mFolder.Read("Assets/Resources/Levels/1.bytes");
  ToolResult keep = RunTool({"batch", "build", "1", "2"});
  EXPECT_EQ(keep.code, 0) << keep.err;
  EXPECT_NE(keep.out.find("batch build done: 0 levels in "), std::string::npos) << keep.out;
  EXPECT_EQ(mFolder.Read("Assets/Resources/Levels/1.bytes"), before);

  // Three ids but two levels, because the table has no row for 3.
  ToolResult check = RunTool({"batch", "check", "1", "3"});
  EXPECT_EQ(check.code, 0) << check.err;
  EXPECT_NE(check.err.find("关卡没问题1\n"), std::string::npos) << check.err;
  EXPECT_NE(check.out.find("batch check done: 2 of 2 levels"), std::string::npos) << check.out;

  // The level file leaves the Levels folder, and the 5 in the recycle path is level 1's board size
  // in the table.
  ToolResult recycle = RunTool({"batch", "recycle", "1", "1"});
  EXPECT_EQ(recycle.code, 0) << recycle.err;
  EXPECT_FALSE(LevelExists(1));
  EXPECT_TRUE(fs::is_directory("RecycledLevels/5"));
  EXPECT_NE(recycle.err.find("回收关卡：1\n"), std::string::npos) << recycle.err;
}

TEST_F(BatchCommandTest, RestoreTakesASuitableRecycledBoard) {
  // One block of each type in level 4's row: C is h3, A v2, R h2, D v3 and E sq2, on six rows and
  // columns.
  auto board = DataOfBoard::BoardText::FromRows({"CCC...", "..A...", "RRA...", "...D..", "...DEE", "...DEE"});
  auto moves = std::make_shared<DataOfBoard::BoardMoves>();
  // What counts here is the length of the list, the 8 moves of level 4's row. The steps cannot be
  // played: eight moves up do not fit on six rows.
  moves->mBlockMoveDataList.assign(8, {1, GlobalDefine::EMoveDir::Up, 1});
  board->mBoardMoves = moves;
  Engine::BinaryWriter bw;
  board->WriteToStream(bw);
  // The path spells out level 4's row: size 6, the type names run together, then 8 moves.
  fs::create_directories("RecycledLevels/6/h2h3v2v3sq2/8");
  ASSERT_TRUE(bw.SaveToFile("RecycledLevels/6/h2h3v2v3sq2/8/level_1", nullptr));

  ToolResult restore = RunTool({"batch", "restore"});
  EXPECT_EQ(restore.code, 0) << restore.err;
  EXPECT_TRUE(LevelExists(4));
  // Restoring moves the board: its file must not stay behind in the recycle folder.
  EXPECT_FALSE(fs::exists("RecycledLevels/6/h2h3v2v3sq2/8/level_1"));
  EXPECT_NE(restore.err.find("回收站恢复关卡:4\n"), std::string::npos) << restore.err;
  EXPECT_NE(restore.out.find("[1] level 4: restored"), std::string::npos) << restore.out;
}

TEST_F(BatchCommandTest, CtrlCStopsWithoutHalfWrittenFiles) {
  std::atomic<bool> done{false};
  // Keeps the flag set until the command has ended: the command clears it
  // when it starts, and its builds (of levels no build reaches) run until
  // they notice it.
  std::thread presser([&] {
    while (!done) {
      ToolInterrupt::Request();
      std::this_thread::yield();
    }
  });
  // Made beforehand because directory_iterator throws on a folder that is not there, and an
  // interrupted build may have saved nothing.
  fs::create_directories("Assets/Resources/Levels");
  ToolResult build = RunTool({"batch", "build", "14", "15", "--seed", "1"});
  done = true;
  // Joined before the first check, since a std::thread destroyed while still joinable ends the
  // whole process.
  presser.join();
  // 130 is the shell's convention for a program ended by Ctrl-C: 128 plus signal number 2.
  EXPECT_EQ(build.code, 130) << build.err;
  EXPECT_NE(build.out.find("batch build interrupted"), std::string::npos) << build.out;
  for (const auto& entry : fs::directory_iterator("Assets/Resources/Levels")) {
    ADD_FAILURE() << "left behind: " << entry.path();
  }
}

TEST_F(BatchCommandTest, BadArgumentsAndAMissingTableEndWithStatusTwo) {
  // In order: no subcommand, an unknown one, half a range, a reversed range, an id below 1, an
  // option that check does not take, and a range given to restore.
  const std::vector<std::vector<std::string>> bad = {
      {"batch"},
      {"batch", "frob", "1", "2"},
      {"batch", "build", "1"},
      {"batch", "build", "3", "1"},
      {"batch", "build", "0", "1"},
      {"batch", "check", "1", "2", "--overwrite"},
      {"batch", "restore", "1"},
  };
  for (const auto& args : bad) EXPECT_EQ(RunTool(args).code, 2) << ::testing::PrintToString(args);
  // The arguments that follow are valid, so status 2 can come only from the table.
  fs::remove("Assets/Resources/Xml/Level.bytes");
  ToolResult missing = RunTool({"batch", "check", "1", "2"});
  EXPECT_EQ(missing.code, 2);
  EXPECT_NE(missing.err.find("cannot read the level table"), std::string::npos) << missing.err;
}
