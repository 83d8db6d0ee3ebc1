/*
 * Runs LevelMoveSync on small sheets and level files in a temporary folder and compares the files
 * before and after. The sync groups neighbouring levels of one category and like board settings
 * into runs, reorders the level files of a run by solution length, and then writes the lengths
 * into the level sheet. WriteLevel prepares a file with a chosen length and StoredMoves reads it
 * back, so a test can see which solution ended up under which id. The last test calls the sheet
 * rewriting alone, on text in memory.
 */
#include <gtest/gtest.h>

#include "board/BoardText.h"
#include "authoring/checks/LevelMoveSync.h"
#include "engine/io/BinaryReader.h"
#include "engine/io/BinaryWriter.h"
#include "tests/support/TempFolder.h"

namespace {

using EMoveDir = GlobalDefine::EMoveDir;

// Sheets and level files of their own. Category 1 holds levels 1-6: 1-3
// and 5-6 are 5x5 "h2 v2" levels, 4 a 6x6 one between them; category 2
// holds levels 7-8 of the first kind again.
class LevelMoveSyncTest : public ::testing::Test {
 protected:
  // The move counts in the sheet differ from most of the solution lengths used below, so a
  // rewritten row can be seen. The pack rows put the category border between levels 6 and 7, which
  // ends a run although the board settings are the same.
  void SetUp() override {
    mDir.Write("sheets/Level.tsv",
               "mID\tmBoardType\tmUnlockMoveCnt\tmRow\tmCol\tmUseBlockTyps\n"
               "1\t0\t2\t5\t5\th2 v2\n"
               "2\t0\t3\t5\t5\tV2 H2\n"
               "3\t0\t4\t5\t5\th2 v2\n"
               "4\t1\t5\t6\t6\th2 v2\n"
               "5\t0\t5\t5\t5\th2 v2\n"
               "6\t0\t6\t5\t5\th2 v2\n"
               "7\t0\t6\t5\t5\th2 v2\n"
               "8\t0\t7\t5\t5\th2 v2\n");
    mDir.Write("sheets/Pack.tsv",
               "mID\tmGroupTypeID\tmGroupTypeName\tmCategoryID\tmCategoryName\tmPackName\tmLevelStartID\tmLevelEndID"
               "\tmUnlockStartCount\n"
               "1\t1\t1\t1\t1\t1\t1\t6\t0\n"
               "2\t1\t1\t2\t2\t2\t7\t8\t10\n");
  }

  // A level file whose stored solution has `moves` moves (the sync counts
  // them and does not replay them).
  void WriteLevel(uint16_t id, int moves) {
    auto board = DataOfBoard::BoardText::FromRows({".....", "...A.", "RR.A.", ".....", "....."});
    auto solution = std::make_shared<DataOfBoard::BoardMoves>();
    // One move repeated is enough, because only the length of the list matters here.
    solution->mBlockMoveDataList.assign(static_cast<size_t>(moves), {1, EMoveDir::Up, 1});
    board->mBoardMoves = solution;
    Engine::BinaryWriter bw;
    board->WriteToStream(bw);
    mDir.Write("levels/" + std::to_string(id) + ".bytes", std::string(bw.Bytes().begin(), bw.Bytes().end()));
  }
  // Goes through the real board reader, so it also proves that a moved file is still a readable
  // level. The check is an EXPECT because googletest's ASSERT macros cannot be used in a function
  // that returns a value.
  int StoredMoves(uint16_t id) {
    std::string error;
    auto bytes = Engine::BinaryReader::ReadFileBytes(mDir.File("levels/" + std::to_string(id) + ".bytes"), &error);
    Engine::BinaryReader reader(std::move(*bytes));
    DataOfBoard::BoardData board;
    EXPECT_TRUE(board.ReadFromStream(reader, &error)) << error;
    return static_cast<int>(board.mBoardMoves->Count());
  }
  LevelMoveSync::Options Options(bool dryRun) { return {mDir.File("sheets"), mDir.File("levels"), dryRun}; }

  // Googletest builds a new fixture object for each test, so each one starts with its own folder.
  TempFolder mDir;
};

}  // namespace

TEST_F(LevelMoveSyncTest, OrdersRunsOfLikeLevelsByLengthAndWritesTheLengthsIntoTheSheet) {
  for (auto [id, moves] : {std::pair{1, 3}, {2, 2}, {3, 2}, {4, 9}, {5, 8}, {6, 5}, {7, 1}, {8, 6}}) {
    WriteLevel(static_cast<uint16_t>(id), moves);
  }
  // Kept as the exact text, so that the dry run can be shown to leave every byte of the sheet
  // alone.
  const std::string sheet = mDir.Read("sheets/Level.tsv");
  std::string error;
  auto dry = LevelMoveSync::Run(Options(true), &error);
  ASSERT_TRUE(dry) << error;
  EXPECT_EQ(mDir.Read("sheets/Level.tsv"), sheet);
  EXPECT_EQ(StoredMoves(1), 3) << "a dry run moves no file";

  auto report = LevelMoveSync::Run(Options(false), &error);
  ASSERT_TRUE(report) << error;
  // Levels 1-3 are one run ("V2 H2" allows what "h2 v2" does), 4 is of
  // another kind, 5-6 a run of their own; 7 is in another category.
  EXPECT_EQ(report->mChanges, dry->mChanges);
  // Levels 1-3 go from 3, 2, 2 moves to 2, 2, 3, and levels 5-6 from 8, 5 to 5, 8. Levels 7-8 are
  // in order already with 1 and 6. Levels 1 and 5 have no line because their new lengths, 2 and 5,
  // are what the sheet already says.
  EXPECT_EQ(
      report->mChanges,
      (std::vector<std::string>{
          "levels 1-3: 3 files put in order of solution length", "levels 5-6: 2 files put in order of solution length",
          "level 2: mUnlockMoveCnt 3 -> 2", "level 3: mUnlockMoveCnt 4 -> 3", "level 4: mUnlockMoveCnt 5 -> 9",
          "level 6: mUnlockMoveCnt 6 -> 8", "level 7: mUnlockMoveCnt 6 -> 1", "level 8: mUnlockMoveCnt 7 -> 6"}));
  EXPECT_TRUE(report->mSkipped.empty());
  std::vector<int> stored;
  for (uint16_t id = 1; id <= 8; ++id) stored.push_back(StoredMoves(id));
  EXPECT_EQ(stored, (std::vector<int>{2, 2, 3, 9, 5, 8, 1, 6}));
  EXPECT_EQ(mDir.Read("sheets/Level.tsv"),
            "mID\tmBoardType\tmUnlockMoveCnt\tmRow\tmCol\tmUseBlockTyps\n"
            "1\t0\t2\t5\t5\th2 v2\n"
            "2\t0\t2\t5\t5\tV2 H2\n"
            "3\t0\t3\t5\t5\th2 v2\n"
            "4\t1\t9\t6\t6\th2 v2\n"
            "5\t0\t5\t5\t5\th2 v2\n"
            "6\t0\t8\t5\t5\th2 v2\n"
            "7\t0\t1\t5\t5\th2 v2\n"
            "8\t0\t6\t5\t5\th2 v2\n");

  // The second run reads what the first one wrote, so any order or count that did not settle would
  // show up as a change.
  auto again = LevelMoveSync::Run(Options(false), &error);
  ASSERT_TRUE(again) << error;
  EXPECT_TRUE(again->mChanges.empty()) << "a synced content has nothing to change";
}

TEST_F(LevelMoveSyncTest, ALevelWithoutASolutionKeepsItsRowAndSplitsItsRun) {
  // The lengths fall from 9 for level 1 to 2 for level 8, so any run of two or more levels would
  // have to be reordered.
  for (uint16_t id = 1; id <= 8; ++id) WriteLevel(id, 10 - id);
  mDir.Write("levels/2.bytes", "damaged");
  std::filesystem::remove(mDir.File("levels/6.bytes"));
  std::string error;
  auto report = LevelMoveSync::Run(Options(false), &error);
  ASSERT_TRUE(report) << error;
  EXPECT_EQ(report->mSkipped,
            (std::vector<std::string>{"level 2: no level file with a stored solution; the rows stay",
                                      "level 6: no level file with a stored solution; the rows stay"}));
  // Level 2 parts 1 from 3, and the missing level 6 leaves 5 alone, so 7-8 is the only run left to
  // sort. Levels 1 and 3 keep 9 and 7 moves although these are out of order.
  EXPECT_EQ(report->mChanges[0], "levels 7-8: 2 files put in order of solution length");
  EXPECT_EQ(StoredMoves(1), 9);
  EXPECT_EQ(StoredMoves(3), 7);
  EXPECT_EQ(mDir.Read("levels/2.bytes"), "damaged");
}

TEST(LevelMoveSync, RewritingKeepsEverythingButTheMoveCounts) {
  // Level 2 has no length here, so its row must come through unchanged.
  const std::map<uint16_t, int> lengths{{1, 12}, {3, 30}};
  std::string error;
  const struct {
    std::string sheet, rewritten;
  } cases[] = {
      {"mID\tmBoardType\tmUnlockMoveCnt\tmRow\tmCol\tmUseBlockTyps\n1\t0\t3\t5\t5\tall\n2\t0\t4\t5\t5\tall",
       "mID\tmBoardType\tmUnlockMoveCnt\tmRow\tmCol\tmUseBlockTyps\n1\t0\t12\t5\t5\tall\n2\t0\t4\t5\t5\tall"},
      // A byte-order mark, CRLF line ends, blank lines and short rows stay.
      {"\xEF\xBB\xBFmID\tmBoardType\tmUnlockMoveCnt\r\n\r\n3\t1\t8\r\n1\r\n",
       "\xEF\xBB\xBFmID\tmBoardType\tmUnlockMoveCnt\r\n\r\n3\t1\t30\r\n1\r\n"},
      {"mUnlockMoveCnt\tmID\n7\t1\n", "mUnlockMoveCnt\tmID\n12\t1\n"},
  };
  for (const auto& c : cases) {
    auto rewritten = LevelMoveSync::RewriteMoveCounts(c.sheet, lengths, &error);
    ASSERT_TRUE(rewritten) << error;
    EXPECT_EQ(*rewritten, c.rewritten) << c.sheet;
  }
  // Without both columns there is nothing to match rows by or write to, so the call gives no text
  // and sets the error.
  EXPECT_FALSE(LevelMoveSync::RewriteMoveCounts("mID\tmRow\n1\t5\n", lengths, &error));
  EXPECT_EQ(error, "the level sheet's header names no mID and mUnlockMoveCnt columns");
}
