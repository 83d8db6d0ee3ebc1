/*
 * Exercises the preferences store against real files in temporary folders. Values set or deleted
 * stay in memory until Save writes them, so the tests open further stores on the same path to see
 * what reached the disk. Load reports Loaded, Missing, Corrupt or Unreadable and leaves the file
 * as it found it, whereas Open also logs a problem and renames a corrupt file. The later tests
 * follow these outcomes into the next Save, which works after a corrupt file was set aside but is
 * refused while the path cannot be read.
 */
#include <gtest/gtest.h>

#include "engine/headless/FixedPlatform.h"
#include "engine/log/LogCapture.h"
#include "engine/prefs/PrefsStore.h"
#include "tests/support/TempFolder.h"

using Engine::LogCapture;
using Engine::PrefsStore;

TEST(PrefsStore, KeepsEveryTextThroughSaveAndLoad) {
  TempFolder dir;
  const std::string path = dir.File("nested/folder/prefs.txt");
  // The pairs use characters that mean something in the file: a tab parts key from value, a
  // newline ends an entry and a backslash starts an escape. The key "end 3" has the shape of the
  // closing line, which must not end the reading early.
  const std::vector<std::pair<std::string, std::string>> entries = {
      {"plain", "value"},
      {"empty", ""},
      {"tab\tand\nnewline\r", "back\\slash\\t not an escape"},
      {"end 3", "a key that looks like the closing line"},
      {"汉字", "繁體中文"},
  };
  PrefsStore store(path);
  for (const auto& [key, value] : entries) store.SetString(key, value);
  EXPECT_FALSE(std::filesystem::exists(path)) << "nothing is written before Save";
  ASSERT_TRUE(store.Save());

  PrefsStore again(path);
  ASSERT_EQ(again.Load(nullptr), PrefsStore::LoadResult::Loaded);
  EXPECT_EQ(again.Count(), entries.size());
  for (const auto& [key, value] : entries) {
    // HasKey and a non-empty fallback together tell the stored empty value from a key that was
    // lost.
    EXPECT_TRUE(again.HasKey(key)) << key;
    EXPECT_EQ(again.GetString(key, "default"), value) << key;
  }
  EXPECT_EQ(again.GetString("absent", "default"), "default");
  EXPECT_FALSE(again.HasKey("absent"));
}

TEST(PrefsStore, DeletesReachTheFileOnlyAtSave) {
  TempFolder dir;
  PrefsStore store(dir.File("prefs.txt"));
  store.SetString("a", "1");
  store.SetString("b", "2");
  store.SetString("a", "3");
  ASSERT_TRUE(store.Save());
  store.DeleteKey("a");
  // Deleting a key that was never set must be harmless and leave the other entries alone.
  store.DeleteKey("never there");
  EXPECT_FALSE(store.HasKey("a"));

  // A separate store sees what is on disk. It still finds "3", the value that replaced "1" before
  // the first Save, because the delete has not been saved yet.
  PrefsStore before(dir.File("prefs.txt"));
  before.Load(nullptr);
  EXPECT_EQ(before.GetString("a", ""), "3");

  ASSERT_TRUE(store.Save());
  PrefsStore after(dir.File("prefs.txt"));
  after.Load(nullptr);
  EXPECT_FALSE(after.HasKey("a"));
  EXPECT_EQ(after.GetString("b", ""), "2");

  store.DeleteAll();
  ASSERT_TRUE(store.Save());
  // This store still holds "b" from its earlier Load, so a count of zero also shows that loading
  // replaces the old entries instead of adding to them.
  after.Load(nullptr);
  EXPECT_EQ(after.Count(), 0u);
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"prefs.txt"}) << "no temporary file is left behind";
}

TEST(PrefsStore, MissingFileIsAnEmptyStoreWithoutComplaint) {
  TempFolder dir;
  LogCapture log;
  auto store = PrefsStore::Open(dir.File("prefs.txt"));
  EXPECT_EQ(store->Count(), 0u);
  EXPECT_TRUE(log.Texts().empty());
  // Opening must not create the file either; that is left to the first Save.
  EXPECT_TRUE(dir.Names().empty());
}

TEST(PrefsStore, UnusableFileIsKeptAsideAndTheGameStartsEmpty) {
  // A header line, one line per entry with a tab between key and value, and a closing line with
  // the number of entries. Cutting three characters off leaves a bare "end" without its count. In
  // the repeated key case the count of 2 matches the lines, so the duplicate alone makes the file
  // corrupt.
  const std::string good = "shunt-prefs 1\nk\tv\nend 1\n";
  const struct {
    const char* what;
    std::string content;
  } cases[] = {
      {"empty", ""},
      {"foreign", "<xml>not ours</xml>\n"},
      {"no closing line", "shunt-prefs 1\nk\tv\n"},
      {"cut mid-line", good.substr(0, good.size() - 3)},
      {"count mismatch", "shunt-prefs 1\nk\tv\nend 2\n"},
      {"bad escape", "shunt-prefs 1\nk\\q\tv\nend 1\n"},
      {"no tab", "shunt-prefs 1\nkv\nend 1\n"},
      {"text after the end", good + "x\tv\n"},
      {"repeated key", "shunt-prefs 1\nk\tv\nk\tw\nend 2\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder dir;
    dir.Write("prefs.txt", c.content);

    PrefsStore reader(dir.File("prefs.txt"));
    EXPECT_EQ(reader.Load(nullptr), PrefsStore::LoadResult::Corrupt);
    EXPECT_EQ(dir.Read("prefs.txt"), c.content) << "Load alone leaves the file alone";

    LogCapture log;
    auto store = PrefsStore::Open(dir.File("prefs.txt"));
    EXPECT_EQ(store->Count(), 0u);
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].level, Engine::LogLevel::Error);
    EXPECT_NE(log.Texts()[0].find("starting with empty preferences"), std::string::npos) << log.Texts()[0];
    // One name in the folder means the file was renamed, not copied: prefs.txt itself is gone
    // until the next Save.
    auto names = dir.Names();
    ASSERT_EQ(names.size(), 1u);
    EXPECT_TRUE(names[0].starts_with("prefs.txt.corrupt-")) << names[0];
    // The message has to name the kept file by its full path, so that the command can be used as
    // it is printed.
    EXPECT_TRUE(log.Texts()[0].ends_with("'shunt-tool prefs salvage \"" + dir.File(names[0]) +
                                         "\" --out FILE' keeps every entry of it that still reads."))
        << log.Texts()[0];
    EXPECT_EQ(dir.Read(names[0]), c.content);

    // The game can go on saving; the kept file stays.
    store->SetString("k", "new");
    ASSERT_TRUE(store->Save());
    EXPECT_EQ(dir.Names().size(), 2u);
  }
  // A well-formed file of the same shape is not mistaken for a corrupt one.
  TempFolder dir;
  // The control case: the same text that the broken cases are derived from must load.
  dir.Write("prefs.txt", good);
  PrefsStore store(dir.File("prefs.txt"));
  EXPECT_EQ(store.Load(nullptr), PrefsStore::LoadResult::Loaded);
  EXPECT_EQ(store.GetString("k", ""), "v");
}

TEST(PrefsStore, AFileThatCannotBeReadIsNeitherMovedNorReplaced) {
  TempFolder dir;
  // A folder in the file's place: it cannot be read, and what it holds is
  // not the store's to judge.
  std::filesystem::create_directories(dir.Path() / "prefs.txt");
  dir.Write("prefs.txt/keep", "progress");
  PrefsStore reader(dir.File("prefs.txt"));
  std::string why;
  // The optional string receives the reason, which other tests skip by passing null.
  EXPECT_EQ(reader.Load(&why), PrefsStore::LoadResult::Unreadable);
  EXPECT_NE(why.find("it is a folder"), std::string::npos) << why;

  LogCapture log;
  auto store = PrefsStore::Open(dir.File("prefs.txt"));
  EXPECT_EQ(store->Count(), 0u);
  store->SetString("k", "v");
  // Saving would put a new file where something unread still lies, so it is refused each time, but
  // only the first refusal is logged.
  EXPECT_FALSE(store->Save());
  EXPECT_FALSE(store->Save());
  ASSERT_EQ(log.Entries().size(), 2u) << "the opening and the first refused save say so, once each";
  EXPECT_NE(log.Texts()[0].find("starting with default preferences and leaving the file as it is"), std::string::npos)
      << log.Texts()[0];
  EXPECT_NE(log.Texts()[1].find("Preferences not saved"), std::string::npos) << log.Texts()[1];
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"prefs.txt"});
  EXPECT_EQ(dir.Read("prefs.txt/keep"), "progress");

  // Once the file reads again, saving works again.
  std::filesystem::remove_all(dir.Path() / "prefs.txt");
  // With the folder gone, Load finds nothing at the path, and the same store that refused twice
  // can save again.
  EXPECT_EQ(store->Load(nullptr), PrefsStore::LoadResult::Missing);
  store->SetString("k", "v");
  EXPECT_TRUE(store->Save());
}

TEST(PrefsStore, SecondCorruptFileDoesNotReplaceTheFirstKeptOne) {
  TempFolder dir;
  LogCapture log;
  // Neither text has the header line, so both openings find a corrupt file and have to pick
  // different names for the kept ones.
  dir.Write("prefs.txt", "first");
  PrefsStore::Open(dir.File("prefs.txt"));
  dir.Write("prefs.txt", "second");
  PrefsStore::Open(dir.File("prefs.txt"));
  auto names = dir.Names();
  ASSERT_EQ(names.size(), 2u);
  // Different contents prove that both originals survived, whatever names they were given.
  EXPECT_NE(dir.Read(names[0]), dir.Read(names[1]));
}

TEST(PrefsStore, FailedSaveAnswersFalseAndLogsWhy) {
  TempFolder dir;
  dir.Write("file", "x");
  // A file where the data folder should be: neither the folder nor the
  // temporary file can be made.
  PrefsStore blocked(dir.File("file/prefs.txt"));
  blocked.SetString("k", "v");
  LogCapture log;
  EXPECT_FALSE(blocked.Save());
  // The message guards against an empty log, where taking the first text would read past the end.
  EXPECT_TRUE(log.Contains("Could not save the preferences: ")) << (log.Texts().empty() ? "" : log.Texts()[0]);
}

TEST(PrefsStore, TheSharedStoreLivesInThePlatformsDataFolder) {
  TempFolder dir;
  auto platform = std::make_shared<Engine::FixedPlatform>();
  platform->dataFolder = dir.File("data");
  Engine::Platform::SetCurrent(platform);
  EXPECT_EQ(PrefsStore::DefaultPath(), dir.File("data/prefs.txt"));
  // Dropping the shared store makes the next Shared call build one at the path of the platform set
  // above.
  PrefsStore::SetShared(nullptr);
  PrefsStore::Shared().SetString("k", "v");
  EXPECT_TRUE(PrefsStore::Shared().Save());
  EXPECT_TRUE(std::filesystem::exists(dir.File("data/prefs.txt")));
  // The shared store outlives the test, so it is dropped here; later tests would otherwise inherit
  // a path inside this temporary folder.
  PrefsStore::SetShared(nullptr);
  Engine::Platform::SetCurrent(nullptr);
}
