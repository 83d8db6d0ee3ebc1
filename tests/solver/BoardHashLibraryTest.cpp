#include <algorithm>
#include <filesystem>
#include <optional>

#include <gtest/gtest.h>

#include "engine/log/LogCapture.h"
#include "solver/BoardHashLibrary.h"
#include "tests/solver/HashLibraryFolder.h"
#include "tests/support/ScopedEnv.h"

using Engine::LogCapture;

namespace {

using Entries = std::vector<std::pair<int32_t, int16_t>>;

Entries Sorted(Entries entries) {
  std::sort(entries.begin(), entries.end());
  return entries;
}

}  // namespace

TEST(BoardHashLibrary, DoesNothingBeforeLoad) {
  HashLibraryFolder folder;
  BoardHashLibrary::Add(7, 3);
  BoardHashLibrary::Delete(7);
  BoardHashLibrary::Save();
  BoardHashLibrary::WaitForPendingSaves();
  EXPECT_FALSE(BoardHashLibrary::IsLoaded());
  EXPECT_EQ(BoardHashLibrary::CheckHash(7), BoardHashLibrary::HashNotExist);
  EXPECT_EQ(BoardHashLibrary::SaveFileName(), "");
  EXPECT_FALSE(std::filesystem::exists(BoardHashLibrary::kFolder));
}

TEST(BoardHashLibrary, EntriesAreNeverReplacedAndUnknownHashesAnswerNotExist) {
  HashLibraryFolder folder;
  BoardHashLibrary::Load();
  EXPECT_EQ(BoardHashLibrary::SaveFileName(), "Assets/MapEditor/HashLibrary/HashLibrary_test.bytes");
  BoardHashLibrary::Add(11, 9);
  BoardHashLibrary::Add(11, 4);
  BoardHashLibrary::Add(-5, BoardHashLibrary::NoAnswer);
  BoardHashLibrary::Add(-5, 6);
  BoardHashLibrary::Add(0, 2);
  EXPECT_EQ(BoardHashLibrary::CheckHash(11), 9);
  EXPECT_EQ(BoardHashLibrary::CheckHash(-5), BoardHashLibrary::NoAnswer);
  EXPECT_EQ(BoardHashLibrary::CheckHash(0), 2);
  EXPECT_EQ(BoardHashLibrary::CheckHash(12), BoardHashLibrary::HashNotExist);

  const int32_t frontier[] = {3, 11, -5, 0};
  EXPECT_EQ(BoardHashLibrary::FindNoAnswer(frontier), 2);
  EXPECT_EQ(BoardHashLibrary::FindNoAnswer(std::span(frontier, 2)), -1);

  BoardHashLibrary::Delete(11);
  BoardHashLibrary::Delete(12);
  EXPECT_EQ(BoardHashLibrary::CheckHash(11), BoardHashLibrary::HashNotExist);
  EXPECT_EQ(BoardHashLibrary::Count(), 2u);
}

TEST(BoardHashLibrary, EveryFiftiethNewEntrySavesAndRestartsTheCount) {
  HashLibraryFolder folder;
  BoardHashLibrary::Load();
  LogCapture log;
  for (int32_t hash = 1; hash <= 49; ++hash) BoardHashLibrary::Add(hash, 1);
  for (int i = 0; i < 5; ++i) BoardHashLibrary::Add(1, 1);  // present: not counted
  BoardHashLibrary::WaitForPendingSaves();
  EXPECT_EQ(log.Count("HashLibrary Saved:"), 0u);

  BoardHashLibrary::Add(50, 1);
  BoardHashLibrary::WaitForPendingSaves();
  EXPECT_EQ(log.Texts(), std::vector<std::string>{"HashLibrary Saved:50"});

  for (int32_t hash = 51; hash <= 99; ++hash) BoardHashLibrary::Add(hash, 1);
  BoardHashLibrary::WaitForPendingSaves();
  EXPECT_EQ(log.Count("HashLibrary Saved:"), 1u);
  BoardHashLibrary::Add(100, 1);
  BoardHashLibrary::WaitForPendingSaves();
  EXPECT_EQ(log.Count("HashLibrary Saved:100"), 1u);
}

TEST(BoardHashLibrary, LoadMergesTheFolderFirstFileWinningAndSkipsWhatIsNoLibrary) {
  HashLibraryFolder folder;
  folder.WriteLibrary("HashLibrary_a.bytes", {{1, 5}, {2, -1}});
  folder.WriteLibrary("HashLibrary_b.bytes", {{1, 7}, {3, 4}});
  folder.WriteLibrary("HashLibrary_c.bytes.meta", {{4, 4}});
  folder.WriteLibrary("notes.txt", {{5, 4}});
  folder.WriteLibrary("HashLibrary_test.bytes.tmp99_0", {{6, 4}});  // left by a crashed save
  // N = 3, three pairs and 12 stray bytes: N governs.
  folder.WriteLibrary("HashLibrary_d.bytes", {{7, 1}, {8, 2}, {9, 3}}, 3, 12);
  // N = 4 but only two pairs and half of the third: the two stay.
  folder.WriteLibrary("HashLibrary_e.bytes", {{10, 1}, {11, 2}, {12, 3}}, 4);
  folder.Dir().Write("Assets/MapEditor/HashLibrary/HashLibrary_f.bytes", "\x02\x00");

  LogCapture log;
  BoardHashLibrary::Load();
  EXPECT_EQ(Sorted(BoardHashLibrary::Entries()),
            (Entries{{1, 5}, {2, -1}, {3, 4}, {7, 1}, {8, 2}, {9, 3}, {10, 1}, {11, 2}, {12, 3}}));
  EXPECT_EQ(log.Texts(), (std::vector<std::string>{
                             "Load Hash Library:Assets/MapEditor/HashLibrary/HashLibrary_a.bytes",
                             "Load Hash Library:Assets/MapEditor/HashLibrary/HashLibrary_b.bytes",
                             "Load Hash Library:Assets/MapEditor/HashLibrary/HashLibrary_d.bytes",
                             "Load Hash Library:Assets/MapEditor/HashLibrary/HashLibrary_e.bytes",
                             "Unable to read beyond the end of the stream.",
                             "Load Hash Library:Assets/MapEditor/HashLibrary/HashLibrary_f.bytes",
                             "Unable to read beyond the end of the stream.",
                             "HashLibraryCount:9",
                         }));
  EXPECT_EQ(log.Entries()[4].level, Engine::LogLevel::Info);
}

TEST(BoardHashLibrary, MissingFolderLoadsAnEmptyLibraryAndSaveCreatesIt) {
  HashLibraryFolder folder;
  LogCapture log;
  BoardHashLibrary::Load();
  EXPECT_EQ(log.Texts(), std::vector<std::string>{"HashLibraryCount:0"});
  BoardHashLibrary::Add(42, 3);
  BoardHashLibrary::Save();
  BoardHashLibrary::WaitForPendingSaves();
  EXPECT_EQ(folder.Dir().Names(), std::vector<std::string>{"Assets"});
  BoardHashLibrary::Load();
  EXPECT_EQ(BoardHashLibrary::Entries(), (Entries{{42, 3}}));
}

TEST(BoardHashLibrary, SaveReplacesTheWholeFileSoDeletedEntriesLeaveNoTail) {
  HashLibraryFolder folder;
  BoardHashLibrary::Load();
  for (int32_t hash = 0; hash < 10; ++hash) BoardHashLibrary::Add(hash * 1000, static_cast<int16_t>(hash));
  BoardHashLibrary::Save();
  BoardHashLibrary::WaitForPendingSaves();
  const std::string file = BoardHashLibrary::SaveFileName();
  EXPECT_EQ(std::filesystem::file_size(file), 4u + 6u * 10u);

  for (int32_t hash = 0; hash < 8; ++hash) BoardHashLibrary::Delete(hash * 1000);
  const Entries kept = Sorted(BoardHashLibrary::Entries());
  LogCapture log;
  BoardHashLibrary::Save();
  BoardHashLibrary::WaitForPendingSaves();
  EXPECT_EQ(log.Texts(), std::vector<std::string>{"HashLibrary Saved:2"});
  EXPECT_EQ(std::filesystem::file_size(file), 4u + 6u * 2u);
  EXPECT_EQ(folder.Dir().Names().size(), 1u);
  EXPECT_EQ(std::filesystem::directory_iterator(BoardHashLibrary::kFolder)->path().filename(), "HashLibrary_test.bytes")
      << "no temporary file stays behind";

  BoardHashLibrary::Load();
  EXPECT_EQ(Sorted(BoardHashLibrary::Entries()), kept);
}

TEST(BoardHashLibrary, FailedSaveLogsAnErrorAndLeavesNoTemporaryFile) {
  HashLibraryFolder folder;
  folder.WriteLibrary("HashLibrary_a.bytes", {{1, 2}});
  // A folder where this machine's file should be: the final rename fails.
  std::filesystem::create_directories(HashLibraryFolder::LibraryPath("HashLibrary_test.bytes"));
  BoardHashLibrary::Load();
  BoardHashLibrary::Add(3, 4);
  LogCapture log;
  BoardHashLibrary::Save();
  BoardHashLibrary::WaitForPendingSaves();
  ASSERT_EQ(log.Entries().size(), 1u);
  EXPECT_EQ(log.Entries()[0].level, Engine::LogLevel::Error);
  EXPECT_NE(log.Texts()[0].find("HashLibrary_test.bytes"), std::string::npos);
  EXPECT_EQ(Sorted(BoardHashLibrary::Entries()), (Entries{{1, 2}, {3, 4}})) << "the map is unchanged";
  size_t files = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(BoardHashLibrary::kFolder)) ++files;
  EXPECT_EQ(files, 2u);
}

TEST(BoardHashLibrary, DeviceNameComesFromTheSettingThenTheEnvironment) {
  HashLibraryFolder folder;
  EXPECT_EQ(BoardHashLibrary::DeviceName(), "test");
  BoardHashLibrary::SetDeviceName("");
  {
    ScopedEnv set("SHUNT_DEVICE_NAME", "rig-7");
    EXPECT_EQ(BoardHashLibrary::DeviceName(), "rig-7");
  }
  ScopedEnv unset("SHUNT_DEVICE_NAME", std::nullopt);
  EXPECT_FALSE(BoardHashLibrary::DeviceName().empty());
  EXPECT_NE(BoardHashLibrary::DeviceName(), "rig-7");
}
