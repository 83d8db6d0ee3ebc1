/*
 * Checks how level files are put away and taken back: a recycled level moves into a folder tree
 * sorted by columns, piece types and move count, and a later pass hands stored boards to levels
 * that lack a usable one. Each test sets up records and level files through the fixture, calls the
 * tools and then compares what lies on disk. The two tests with longer jobs drive them with
 * RunToEnd and compare the captured log as well.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "board/BoardText.h"
#include "editor/RecycledLevels.h"
#include "engine/log/LogCapture.h"
#include "tests/editor/BatchFixture.h"

namespace fs = std::filesystem;
using DataOfBoard::BoardMoves;
using EMoveDir = GlobalDefine::EMoveDir;
using Rows = std::vector<std::string>;

namespace {

// Red H_2, a V_2 and a square.
const Rows kH2V2Sq2 = {"......", "..A...", "RRA...", "....BB", "....BB", "......"};
// All seven types.
const Rows kAllTypes = {"AABBBC", "DDDD.C", "RR.E.C", "FF.E.C", "H..EGG", "HIIIGG"};

// The moves are `count` copies of one and the same step, so the list gives the board a length to
// be filed under, not a solution of the rows.
std::unique_ptr<DataOfBoard::BoardData> WithMoves(const Rows& rows, int count) {
  auto board = BoardFromRows(rows);
  auto moves = std::make_shared<BoardMoves>();
  for (int i = 0; i < count; ++i) moves->mBlockMoveDataList.push_back({1, EMoveDir::Up, 1});
  board->mBoardMoves = moves;
  return board;
}

std::vector<fs::path> FilesIn(const fs::path& folder) {
  std::vector<fs::path> files;
  // directory_iterator throws on a missing folder, so a folder that was never made counts as
  // empty.
  if (!fs::exists(folder)) return files;
  for (const auto& entry : fs::directory_iterator(folder)) files.push_back(entry.path());
  return files;
}

class RecycleTest : public BatchFixture {
 protected:
  BatchLevelTools mTools{2};
};

}  // namespace

TEST_F(RecycleTest, ALevelGoesIntoTheFolderOfItsColumnsTypesAndMoves) {
  AddRecord(5, 12, 6);
  WriteLevel(5, *WithMoves(kH2V2Sq2, 12));
  // Read before the run, because recycling takes the file away from its place.
  const std::string bytes = ReadLevel(5);
  Engine::LogCapture log;
  // The range 4 to 6 takes in two levels that were never written; the log below names level 5
  // alone, so gaps are passed over silently.
  mTools.RecycleLevelFiles(4, 6);
  RunToEnd(mTools);

  const fs::path folder = fs::current_path() / "RecycledLevels/6/h2v2sq2/12";
  const auto files = FilesIn(folder);
  ASSERT_EQ(files.size(), 1u);
  // rfind with position 0 can match at the start alone, so this is a prefix test.
  EXPECT_EQ(files[0].filename().string().rfind("level_", 0), 0u);
  EXPECT_EQ(files[0].extension(), "");
  auto recycled = Engine::BinaryReader::ReadFileBytes(files[0].string(), nullptr);
  EXPECT_EQ(std::string(recycled->begin(), recycled->end()), bytes);
  EXPECT_FALSE(LevelExists(5));
  EXPECT_EQ(log.Texts(), (std::vector<std::string>{"回收关卡：5", "<color=green>回收完成</color>"}));
}

TEST_F(RecycleTest, RecycledNamesStayUniqueWithinAFolder) {
  AddRecord(5, 12, 6);
  for (int i = 0; i < 5; ++i) {
    // Written anew in each round, since RecycleLevel removes it. The five boards are equal, so a
    // name used twice would overwrite a file and leave fewer than five.
    WriteLevel(5, *WithMoves(kH2V2Sq2, 12));
    mTools.RecycleLevel(5);
  }
  EXPECT_EQ(FilesIn(RecycledLevels::FolderFor(6, "h2v2sq2", 12)).size(), 5u);
}

TEST_F(RecycleTest, RestoringKeepsSuitableLevelsAndReplacesTheOthers) {
  AddRecord(1, 12, 6, "h2 v2 sq2");  // suitable as it is
  AddRecord(2, 12, 6, "h2 v2 sq2");  // no file: takes the recycled board
  AddRecord(3, 9, 6, "all");         // its board lacks types: recycled, nothing to take
  AddRecord(4, 12, 6, "all");        // uses all seven types: suitable
  WriteLevel(1, *WithMoves(kH2V2Sq2, 12));
  const std::string first = ReadLevel(1);
  WriteLevel(3, *WithMoves(kH2V2Sq2, 9));
  WriteLevel(4, *WithMoves(kAllTypes, 12));
  const std::string fourth = ReadLevel(4);
  // A spare board for level 2 waits in the recycled folder.
  const fs::path spareFolder = RecycledLevels::FolderFor(6, "h2v2sq2", 12);
  fs::create_directories(spareFolder);
  {
    Engine::BinaryWriter bw;
    WithMoves(kH2V2Sq2, 12)->WriteToStream(bw);
    ASSERT_TRUE(bw.SaveToFile((spareFolder / "level_1").string(), nullptr));
  }

  Engine::LogCapture log;
  mTools.CheckLevelDataFindUsableLevelsInRecycledFolder();
  RunToEnd(mTools);

  EXPECT_EQ(ReadLevel(1), first);
  EXPECT_TRUE(LevelExists(2));
  // The spare is moved, not copied; otherwise one board could be handed to several levels.
  EXPECT_TRUE(FilesIn(spareFolder).empty());
  EXPECT_FALSE(LevelExists(3));
  EXPECT_EQ(FilesIn(RecycledLevels::FolderFor(6, "h2v2sq2", 9)).size(), 1u);
  EXPECT_EQ(ReadLevel(4), fourth);
  // Levels 1 and 4 leave no line: a suitable level is passed over without a message.
  EXPECT_EQ(log.Texts(), (std::vector<std::string>{"回收站恢复关卡:2", "回收关卡：3",
                                                   "<color=green>检查关卡数据并从回收站恢复完成</color>"}));
}
