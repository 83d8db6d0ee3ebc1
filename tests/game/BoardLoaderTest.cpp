/*
 * Checks how level data is read from disk and written back, without building a view. A level needs
 * a record in the static table and a file named after its id, which one loader takes from the
 * development folder and the other from the resource root. A load that fails returns nothing and
 * says why in the log, so most tests compare log texts as well. Table and resource root are shared
 * by the whole process, which is why the fixture sets them up and clears them around each test.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "board/BoardText.h"
#include "data/tables/StaticDataMgr.h"
#include "engine/io/HostEnvironment.h"
#include "engine/log/LogCapture.h"
#include "game/boardview/BoardLoader.h"
#include "game/boardview/IOHelper.h"
#include "tests/board/BoardRows.h"
#include "tests/board/RawLevel.h"
#include "tests/support/WorkingFolder.h"

using DataOfBoard::BoardText;
using Rows = std::vector<std::string>;

namespace {

// The letters stand as BoardText::ToRows writes them, in reading order with R for the red block;
// the tests compare its output with these rows directly.
const Rows kLevel = {"......", "A.....", "ARR.BB", "......", "CC....", "......"};

// A working folder with its own resource root and level table.
class BoardLoaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Points the packaged resources at a folder of their own, so the two loaders read different
    // files for the same id.
    Engine::HostEnvironment::SetResourceRoot((mFolder.Path() / "Packaged").string());
    StaticDataMgr::mInstance().Clear();
  }
  // Without this, the records and the root, which names this test's own folder, would carry over
  // into the tests that run next.
  void TearDown() override {
    StaticDataMgr::mInstance().Clear();
    Engine::HostEnvironment::SetResourceRoot("");
  }

  // Sets nothing but the id, which is enough for loading board data.
  static void AddLevelRecord(uint16_t id) {
    auto record = std::make_unique<LevelData>();
    record->mID = id;
    StaticDataMgr::mInstance().mLevelDataMap.Add(std::move(record));
  }
  void WriteLevel(const std::string& relativePath, const Rows& rows) const {
    Engine::BinaryWriter bw;
    BoardFromRows(rows)->WriteToStream(bw);
    const auto& bytes = bw.Bytes();
    // Built from a range and not from a C string, so zero bytes in the level do not cut it short.
    mFolder.Write(relativePath, std::string(bytes.begin(), bytes.end()));
  }

  // Exists before SetUp runs, which needs its path. Relative paths such as Assets/Resources
  // resolve inside it.
  WorkingFolder mFolder;
};

}  // namespace

TEST_F(BoardLoaderTest, LevelSevenIsTheFileSevenDotBytesInBothPlaces) {
  AddLevelRecord(7);
  WriteLevel("Assets/Resources/Levels/7.bytes", kLevel);
  // Differs from kLevel on purpose: with equal files, a loader that read the wrong place would
  // still pass.
  const Rows packaged = {"......", "......", "RR....", "......", "......", "......"};
  WriteLevel("Packaged/Levels/7.bytes", packaged);

  EXPECT_EQ(BoardLoader::LevelFilePath(7), "Assets/Resources/Levels/7.bytes");
  auto fromFile = BoardLoader::LoadBoardDataFromFile(7);
  ASSERT_TRUE(fromFile);
  EXPECT_EQ(BoardText::ToRows(*fromFile), kLevel);
  auto fromResources = BoardLoader::LoadBoardDataFromResources(7);
  ASSERT_TRUE(fromResources);
  EXPECT_EQ(BoardText::ToRows(*fromResources), packaged);
}

TEST_F(BoardLoaderTest, ALevelMissingFromTheTableLogsTheTableErrorOnly) {
  // The file is there, only the record is missing. The single log line shows that the table is
  // asked first and that the load ends there.
  WriteLevel("Assets/Resources/Levels/12.bytes", kLevel);
  Engine::LogCapture log;
  EXPECT_FALSE(BoardLoader::LoadBoardDataFromFile(12));
  EXPECT_EQ(log.Texts(), (std::vector<std::string>{"No LevelData in StaticDataMgr with id:12"}));
}

TEST_F(BoardLoaderTest, MissingAndTruncatedFilesLoadNothingAndSayWhy) {
  AddLevelRecord(3);
  AddLevelRecord(4);
  WriteLevel("Assets/Resources/Levels/4.bytes", kLevel);
  std::string whole = mFolder.Read("Assets/Resources/Levels/4.bytes");
  // Cuts off the last three bytes, so the reader runs out of data before the board is complete.
  mFolder.Write("Assets/Resources/Levels/4.bytes", whole.substr(0, whole.size() - 3));

  Engine::LogCapture log;
  EXPECT_FALSE(BoardLoader::LoadBoardDataFromFile(3));
  EXPECT_FALSE(BoardLoader::LoadBoardDataFromResources(3));
  EXPECT_FALSE(BoardLoader::LoadBoardDataFromFile(4));
  // A missing resource is logged by the lookup and by the reader.
  ASSERT_EQ(log.Entries().size(), 4u);
  for (const auto& entry : log.Entries()) EXPECT_EQ(entry.level, Engine::LogLevel::Error);
  // In call order: one line for the missing file 3, two for the missing resource 3 and one for the
  // truncated file 4.
  const auto texts = log.Texts();
  EXPECT_NE(texts[0].find("Assets/Resources/Levels/3.bytes"), std::string::npos);
  EXPECT_EQ(texts[1], "Didn't find resource at:Levels/3");
  EXPECT_EQ(texts[2], "Could not read the bytes of resource Levels/3");
  // rfind with position 0 can match only at the start, so this tests for a prefix.
  EXPECT_EQ(texts[3].rfind("Level 4: ", 0), 0u);
}

// The game would otherwise lay out a board it has no view for, or play one
// whose blocks break their own rules.
TEST_F(BoardLoaderTest, ABoardNoGameCanHoldIsNoLevel) {
  uint16_t id = 20;
  for (const MalformedLevel& level : MalformedLevels()) {
    AddLevelRecord(id);
    mFolder.Write("Packaged/Levels/" + std::to_string(id) + ".bytes", level.bytes);
    // A new capture in each pass keeps the count to this level's lines; one line with the exact
    // problem is expected for each.
    Engine::LogCapture log;
    EXPECT_FALSE(BoardLoader::LoadBoardDataFromResources(id)) << level.name;
    ASSERT_EQ(log.Texts().size(), 1u) << level.name;
    EXPECT_EQ(log.Texts()[0], "Level " + std::to_string(id) + ": " + level.problem);
    ++id;
  }
}

TEST_F(BoardLoaderTest, TheWriterReplacesTheFileWholeOnClose) {
  // The folder has to exist beforehand, because the writer refuses a missing one.
  std::filesystem::create_directories("Assets/Resources/Levels");
  // Longer than the new level, so a tail of old bytes would remain if the file were overwritten in
  // place.
  mFolder.Write("Assets/Resources/Levels/5.bytes", "old content that is longer than the new one");
  auto writer = IOHelper::CreateFileStreamWriter(BoardLoader::LevelFilePath(5));
  ASSERT_TRUE(writer);
  BoardFromRows(kLevel)->WriteToStream(*writer);
  // Nothing reaches the disk before the writer is closed.
  EXPECT_EQ(mFolder.Read("Assets/Resources/Levels/5.bytes"), "old content that is longer than the new one");
  ASSERT_TRUE(writer->Close());
  // Writing worked without a record; reading the level back does not.
  AddLevelRecord(5);
  auto board = BoardLoader::LoadBoardDataFromFile(5);
  ASSERT_TRUE(board);
  EXPECT_EQ(BoardText::ToRows(*board), kLevel);
  size_t files = 0;
  for (const auto& entry : std::filesystem::directory_iterator("Assets/Resources/Levels")) {
    (void)entry;
    ++files;
  }
  // One file in the folder means that the writer left no temporary file beside the level.
  EXPECT_EQ(files, 1u);
}

TEST_F(BoardLoaderTest, AWriterIntoAMissingFolderIsRefused) {
  Engine::LogCapture log;
  EXPECT_FALSE(IOHelper::CreateFileStreamWriter("Assets/Resources/Levels/5.bytes"));
  EXPECT_EQ(log.Texts(),
            (std::vector<std::string>{"Could not create 'Assets/Resources/Levels/5.bytes': its folder does not exist"}));
}
