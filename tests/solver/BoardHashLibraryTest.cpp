/*
 * Checks a process-wide map from hashes to small values and its life on disk: a load merges the
 * library files of one folder, adds and deletes change memory, and a save writes the whole map to
 * this machine's own file. Because the map is shared static state, each test first builds a folder
 * helper, and those that need entries then call Load. Saves complete in the background, so the
 * tests wait for pending saves before they read the log or the files.
 */
#include <algorithm>
#include <filesystem>
#include <optional>

#include <gtest/gtest.h>

#include "engine/log/LogCapture.h"
#include "solver/search/BoardHashLibrary.h"
#include "tests/solver/HashLibraryFolder.h"
#include "tests/support/ScopedEnv.h"

using Engine::LogCapture;

namespace {

using Entries = std::vector<std::pair<int32_t, int16_t>>;

// Takes a copy, so the caller's list keeps its order. The tests sort wherever several entries are
// compared, so as not to depend on the order in which the map lists them.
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
  // Even an explicit save must not create the folder while nothing has been loaded.
  EXPECT_FALSE(std::filesystem::exists(BoardHashLibrary::kFolder));
}

TEST(BoardHashLibrary, EntriesAreNeverReplacedAndUnknownHashesAnswerNotExist) {
  HashLibraryFolder folder;
  BoardHashLibrary::Load();
  EXPECT_EQ(BoardHashLibrary::SaveFileName(), "Assets/MapEditor/HashLibrary/HashLibrary_test.bytes");
  BoardHashLibrary::Add(11, 9);
  // The first value stays: 11 keeps 9, and below -5 keeps NoAnswer although a real count of 6
  // arrives later.
  BoardHashLibrary::Add(11, 4);
  BoardHashLibrary::Add(-5, BoardHashLibrary::NoAnswer);
  BoardHashLibrary::Add(-5, 6);
  // Zero and negative numbers are ordinary hashes, not markers for an empty slot.
  BoardHashLibrary::Add(0, 2);
  EXPECT_EQ(BoardHashLibrary::CheckHash(11), 9);
  EXPECT_EQ(BoardHashLibrary::CheckHash(-5), BoardHashLibrary::NoAnswer);
  EXPECT_EQ(BoardHashLibrary::CheckHash(0), 2);
  EXPECT_EQ(BoardHashLibrary::CheckHash(12), BoardHashLibrary::HashNotExist);

  const int32_t frontier[] = {3, 11, -5, 0};
  // The result is a position in the span, not a hash: 3 is unknown, 11 has the value 9, and -5 at
  // index 2 is the one without an answer. Cut to its first two elements, the span has no such hash
  // and gives -1.
  EXPECT_EQ(BoardHashLibrary::FindNoAnswer(frontier), 2);
  EXPECT_EQ(BoardHashLibrary::FindNoAnswer(std::span(frontier, 2)), -1);

  BoardHashLibrary::Delete(11);
  // Deleting an absent hash changes nothing, so the three entries drop to two, not one.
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
  // Waiting first makes the zero meaningful; otherwise a save that had started but not yet logged
  // would go unnoticed.
  BoardHashLibrary::WaitForPendingSaves();
  EXPECT_EQ(log.Count("HashLibrary Saved:"), 0u);

  // This is the fiftieth new entry. Had the five repeats above been counted, the save would have
  // come earlier and the log would not show exactly one line with 50.
  BoardHashLibrary::Add(50, 1);
  BoardHashLibrary::WaitForPendingSaves();
  EXPECT_EQ(log.Texts(), std::vector<std::string>{"HashLibrary Saved:50"});

  // These are 49 new entries again, one short of the next save, which shows that the count
  // restarted at zero after the first one.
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
  // Hash 1 is in both files. File a is read before b, so 1 keeps the value 5 and the 7 is dropped,
  // while 3 is new and is merged.
  folder.WriteLibrary("HashLibrary_b.bytes", {{1, 7}, {3, 4}});
  folder.WriteLibrary("HashLibrary_c.bytes.meta", {{4, 4}});
  folder.WriteLibrary("notes.txt", {{5, 4}});
  folder.WriteLibrary("HashLibrary_test.bytes.tmp99_0", {{6, 4}});  // left by a crashed save
  folder.WriteLibrary("HashLibrary_z.bytes.corrupt-20260101-000000", {{13, 4}});  // kept aside earlier
  // N = 3, three pairs and 12 stray bytes: N governs.
  folder.WriteLibrary("HashLibrary_d.bytes", {{7, 1}, {8, 2}, {9, 3}}, 3, 12);

  LogCapture log;
  BoardHashLibrary::Load();
  EXPECT_EQ(Sorted(BoardHashLibrary::Entries()), (Entries{{1, 5}, {2, -1}, {3, 4}, {7, 1}, {8, 2}, {9, 3}}));
  // The whole log is compared in order, so this also fixes the order in which files are read, on
  // which the winner of a duplicate hash depends.
  EXPECT_EQ(log.Texts(), (std::vector<std::string>{
                             "Load Hash Library:Assets/MapEditor/HashLibrary/HashLibrary_a.bytes",
                             "Load Hash Library:Assets/MapEditor/HashLibrary/HashLibrary_b.bytes",
                             "Load Hash Library:Assets/MapEditor/HashLibrary/HashLibrary_d.bytes",
                             "HashLibraryCount:6",
                         }));
}

// Random bytes read as a library give random pairs, which the solver would
// take as facts and the next save would copy into this machine's own file.
TEST(BoardHashLibrary, ADamagedFileIsKeptAsideAndNoneOfItIsMerged) {
  const struct {
    const char* name;
    std::vector<std::pair<int32_t, int16_t>> entries;
    int32_t count;  // -1: the number of entries
    const char* why;
  } cases[] = {
      {"short", {{10, 1}, {11, 2}, {12, 3}}, 4, "it counts 4 entries but holds room for 3"},
      {"negative", {{10, 1}}, -5, "it counts -5 entries but holds room for 1"},
      {"value", {{10, 1}, {11, -9}}, -1, "entry 2 has the value -9"},
      {"repeat", {{10, 1}, {11, 2}, {10, 3}}, -1, "entry 3 repeats the hash 10"},
      {"stub", {}, -1, "Unable to read beyond the end of the stream."},
  };
  for (const auto& c : cases) {
    // A new folder for each case keeps the file set aside by one case out of the next.
    HashLibraryFolder folder;
    // A healthy neighbour shows that one damaged file does not stop the others from loading.
    folder.WriteLibrary("HashLibrary_a.bytes", {{1, 5}});
    const std::string name = std::string("HashLibrary_") + c.name + ".bytes";
    folder.WriteLibrary(name, c.entries, c.count);
    if (c.count < -1 || c.entries.empty()) {
      // Counts the helper does not write: a negative one, and a file too short for any.
      std::string bytes = folder.Dir().Read(HashLibraryFolder::LibraryPath(name));
      const auto count = static_cast<uint32_t>(c.count);
      // Overwrites the four-byte count at the start of the file, lowest byte first: -5 becomes FB
      // FF FF FF.
      for (int i = 0; i < 4; ++i) bytes[static_cast<size_t>(i)] = static_cast<char>(count >> (8 * i));
      folder.Dir().Write(HashLibraryFolder::LibraryPath(name), c.entries.empty() ? "\x02\x00" : bytes);
    }
    // Read before the load, because the load moves the file to another name.
    const std::string bytes = folder.Dir().Read(HashLibraryFolder::LibraryPath(name));
    LogCapture log;
    BoardHashLibrary::Load();
    // Valid pairs in a damaged file are dropped too: in the "value" case {10, 1} is fine, yet the
    // bad second entry keeps it out.
    EXPECT_EQ(BoardHashLibrary::Entries(), (Entries{{1, 5}})) << c.name;
    const std::string path = HashLibraryFolder::LibraryPath(name);
    const std::vector<LogCapture::Entry> entries = log.Entries();
    // An exact size rules out a second warning, and it must hold before index 2 is read.
    ASSERT_EQ(entries.size(), 4u) << c.name;
    EXPECT_EQ(entries[2].level, Engine::LogLevel::Warning);
    // Kept byte for byte under the name the warning gives, and not read again.
    const std::string head = "Hash library file '" + path + "' is damaged (" + c.why + "); kept it as '";
    const std::string tail = "' and left it out";
    ASSERT_EQ(entries[2].text.rfind(head, 0), 0u) << entries[2].text;
    ASSERT_TRUE(entries[2].text.ends_with(tail)) << entries[2].text;
    // The new name is whatever stands between the fixed head and tail. Both were asserted above,
    // so the subtraction cannot wrap around.
    const std::string aside = entries[2].text.substr(head.size(), entries[2].text.size() - head.size() - tail.size());
    EXPECT_EQ(aside.rfind(path + ".corrupt-", 0), 0u) << aside;
    EXPECT_EQ(folder.Dir().Read(aside), bytes);
    EXPECT_FALSE(std::filesystem::exists(path)) << c.name;
    BoardHashLibrary::Save();
    BoardHashLibrary::WaitForPendingSaves();
    // A second load would bring the bad pairs back if the file set aside were still read or if
    // they had reached this machine's own file.
    BoardHashLibrary::Load();
    EXPECT_EQ(BoardHashLibrary::Entries(), (Entries{{1, 5}})) << c.name;
  }
}

TEST(BoardHashLibrary, MissingFolderLoadsAnEmptyLibraryAndSaveCreatesIt) {
  HashLibraryFolder folder;
  LogCapture log;
  BoardHashLibrary::Load();
  // A missing folder is no error: the count is the only line logged.
  EXPECT_EQ(log.Texts(), std::vector<std::string>{"HashLibraryCount:0"});
  BoardHashLibrary::Add(42, 3);
  BoardHashLibrary::Save();
  BoardHashLibrary::WaitForPendingSaves();
  EXPECT_EQ(folder.Dir().Names(), std::vector<std::string>{"Assets"});
  // Reloading proves that the entry came back from disk and was not just left in memory.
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
  // The file is a four-byte count followed by six bytes per entry, four for the hash and two for
  // the value: 64 bytes for ten entries.
  EXPECT_EQ(std::filesystem::file_size(file), 4u + 6u * 10u);

  // Leaves only 8000 and 9000, so the file must shrink from 64 to 16 bytes. Writing over the old
  // file without cutting it would leave 48 stale bytes at the end.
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

// A session that only looked must leave this machine's file alone: no
// write, no new file, and a failed write stays owed to the next save.
TEST(BoardHashLibrary, OnlyAChangedLibraryIsWritten) {
  HashLibraryFolder folder;
  folder.WriteLibrary("HashLibrary_a.bytes", {{1, 2}});
  const std::string own = HashLibraryFolder::LibraryPath("HashLibrary_test.bytes");
  // Runs one save and tells whether it wrote the file. The log capture is new on each call, so
  // earlier saves do not count. False covers both a save with nothing to write and one that
  // failed.
  auto saved = [] {
    LogCapture log;
    BoardHashLibrary::Save();
    BoardHashLibrary::WaitForPendingSaves();
    return log.Count("HashLibrary Saved:") > 0;
  };
  BoardHashLibrary::Load();
  EXPECT_FALSE(saved()) << "just loaded";
  BoardHashLibrary::Add(1, 9);  // present: no change
  BoardHashLibrary::Delete(77);  // absent: no change
  EXPECT_FALSE(saved());
  EXPECT_FALSE(std::filesystem::exists(own));

  BoardHashLibrary::Add(3, 4);
  EXPECT_TRUE(saved());
  EXPECT_FALSE(saved()) << "written already";
  BoardHashLibrary::Delete(3);
  EXPECT_TRUE(saved());
  BoardHashLibrary::Load();
  EXPECT_FALSE(saved()) << "a new load holds what the files hold";

  // A folder in the file's place makes the write fail; once it is gone the
  // next save writes the change the failed one could not.
  std::filesystem::remove(own);
  std::filesystem::create_directories(own);
  // A change is needed here, since an unchanged library would skip the write and the failure would
  // never happen.
  BoardHashLibrary::Add(5, 6);
  EXPECT_FALSE(saved());
  // The folder is still empty, which is what lets a plain remove delete it.
  std::filesystem::remove(own);
  // Nothing was added since the failed save, so a write here means the change was still marked as
  // unsaved.
  EXPECT_TRUE(saved());
  BoardHashLibrary::Load();
  EXPECT_EQ(BoardHashLibrary::CheckHash(5), 6);
}

TEST(BoardHashLibrary, FailedSaveLogsAnErrorAndLeavesNoTemporaryFile) {
  HashLibraryFolder folder;
  folder.WriteLibrary("HashLibrary_a.bytes", {{1, 2}});
  // A folder where this machine's file should be: the final rename fails.
  std::filesystem::create_directories(HashLibraryFolder::LibraryPath("HashLibrary_test.bytes"));
  BoardHashLibrary::Load();
  BoardHashLibrary::Add(3, 4);
  // Capturing starts after the load so that its messages do not count towards the single entry
  // expected below.
  LogCapture log;
  BoardHashLibrary::Save();
  BoardHashLibrary::WaitForPendingSaves();
  ASSERT_EQ(log.Entries().size(), 1u);
  EXPECT_EQ(log.Entries()[0].level, Engine::LogLevel::Error);
  EXPECT_NE(log.Texts()[0].find("HashLibrary_test.bytes"), std::string::npos);
  // A failed save must not cost entries in memory: both the loaded pair and the new one are still
  // there.
  EXPECT_EQ(Sorted(BoardHashLibrary::Entries()), (Entries{{1, 2}, {3, 4}})) << "the map is unchanged";
  size_t files = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(BoardHashLibrary::kFolder)) ++files;
  // The two are the library file a and the blocking folder; a leftover temporary file would be a
  // third.
  EXPECT_EQ(files, 2u);
}

TEST(BoardHashLibrary, DeviceNameComesFromTheSettingThenTheEnvironment) {
  HashLibraryFolder folder;
  // With the folder helper in place the name is already set, and the setting wins over the
  // environment.
  EXPECT_EQ(BoardHashLibrary::DeviceName(), "test");
  BoardHashLibrary::SetDeviceName("");
  {
    ScopedEnv set("SHUNT_DEVICE_NAME", "rig-7");
    EXPECT_EQ(BoardHashLibrary::DeviceName(), "rig-7");
  }
  ScopedEnv unset("SHUNT_DEVICE_NAME", std::nullopt);
  // The text of the last fallback is not fixed here: it must only be non-empty and differ from the
  // earlier variable's value, so that value cannot have been remembered.
  EXPECT_FALSE(BoardHashLibrary::DeviceName().empty());
  EXPECT_NE(BoardHashLibrary::DeviceName(), "rig-7");
}
