/*
 * Tests the prefs command from both sides: values set by the tool are read through the game's
 * CryptoPrefs, and values saved by CryptoPrefs are read by the tool. The tests work on one
 * prefs.txt in a temporary folder, which does not exist until a test writes it. The built fixture
 * tables matter as well, since they decide which level and category keys count as the game's.
 * Status 0 means done, 1 that a key is not set, and 2 a wrong call, a refused value or a file that
 * cannot be used.
 */
#include <gtest/gtest.h>

#include "data/preferences/CryptoPrefs.h"
#include "engine/io/HostEnvironment.h"
#include "engine/prefs/PrefsStore.h"
#include "tests/support/TempFolder.h"
#include "tests/tool/ToolTestSupport.h"

namespace {

// A preferences file of the test's own, and the fixture tables (16 levels,
// categories 1 to 3) built into a resource root of its own.
class PrefsCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Stops the test when the build fails, before the root is set; without these tables the
    // numbered keys could not be checked against real levels.
    ToolResult build = RunTool({"tables", "build", "--src", std::string(SHUNT_SOURCE_DIR) + "/tests/fixtures/Tables", "--out",
                                mDir.File("Resources/Xml")});
    ASSERT_EQ(build.code, 0) << build.err;
    Engine::HostEnvironment::SetResourceRoot(mDir.File("Resources"));
  }
  void TearDown() override { Engine::HostEnvironment::SetResourceRoot(""); }

  // Adds the command and the file around the arguments, so Run({"get", "CurLevel"}) becomes "prefs
  // get CurLevel --file <folder>/prefs.txt".
  ToolResult Run(std::vector<std::string> args) {
    args.insert(args.begin(), "prefs");
    args.push_back("--file");
    args.push_back(File());
    return RunTool(args);
  }
  std::string File() const { return mDir.File("prefs.txt"); }

  TempFolder mDir;
};

}  // namespace

TEST_F(PrefsCommandTest, SetValuesAreWhatTheGameReads) {
  EXPECT_EQ(Run({"set", "CurLevel", "12"}).code, 0);
  EXPECT_EQ(Run({"set", "IsBest_3", "1"}).code, 0);
  EXPECT_EQ(Run({"set", "AudioVol", "0.5"}).code, 0);

  // CryptoPrefs works on the shared store, so this opens the tool's file as the game's own. It has
  // to come after the set calls, so that their values are in the file when it is opened.
  Engine::PrefsStore::SetShared(Engine::PrefsStore::Open(File()));
  EXPECT_EQ(CryptoPrefs::GetInt("CurLevel", 1), 12);
  EXPECT_TRUE(CryptoPrefs::GetBool("IsBest_3", false));
  // 0.5 has an exact binary form, so an exact comparison holds.
  EXPECT_EQ(CryptoPrefs::GetFloat("AudioVol", 1), 0.5f);
  CryptoPrefs::SetInt("TipItemCount", 7);
  // Save must come before the store is let go, as the get below reads the value 7 from the file.
  CryptoPrefs::Save();
  Engine::PrefsStore::SetShared(nullptr);

  ToolResult get = Run({"get", "TipItemCount"});
  EXPECT_EQ(get.code, 0);
  EXPECT_EQ(get.out, "7\n");
  // A key that is not set ends with 1 and an empty output, so a script can tell it from a stored
  // value and from an unusable file, which ends with 2.
  ToolResult unset = Run({"get", "ExtraStars"});
  EXPECT_EQ(unset.code, 1);
  EXPECT_EQ(unset.out, "");
  EXPECT_NE(unset.err.find("ExtraStars is not set"), std::string::npos);
}

TEST_F(PrefsCommandTest, DumpListsTheGameKeysThatAreSetInOrder) {
  // The first entry names the pair type for the whole list. The keys are set out of order on
  // purpose, to show that the dump sorts them its own way.
  for (auto [key, value] : {std::pair{"StartCount_16", "3"}, {"CurPassedLevel_2", "8"}, {"TipItemCount", "5"},
                            {"CurLevel", "16"}, {"StartCount_99", "1"}, {"Name with \"quotes\"", "x"}}) {
    Run({"set", key, value});
  }
  ToolResult dump = Run({"dump"});
  EXPECT_EQ(dump.code, 0) << dump.err;
  // Plain keys come first, then those numbered by category, then those numbered by level, whatever
  // the order they were set in.
  EXPECT_EQ(dump.out, "CurLevel = 16\nTipItemCount = 5\nCurPassedLevel_2 = 8\nStartCount_16 = 3\n");
  // The two are StartCount_99, as the fixture has only 16 levels, and the name with quotes.
  // Entries are stored under a hash of their name, so unknown ones can be counted but not named.
  EXPECT_NE(dump.err.find("2 stored entries match none of the game's keys"), std::string::npos) << dump.err;

  ToolResult json = Run({"dump", "--json"});
  EXPECT_EQ(json.code, 0);
  // Values stay strings in JSON, numbers included.
  EXPECT_EQ(json.out, "{\"CurLevel\":\"16\",\"TipItemCount\":\"5\",\"CurPassedLevel_2\":\"8\",\"StartCount_16\":\"3\"}\n");
}

TEST_F(PrefsCommandTest, SetWarnsOfKeysTheGameDoesNotUse) {
  // The value 1 suits the kind of these keys, so an empty error stream means that the name was
  // accepted.
  for (const char* key : {"CurLevel", "BestPlayMoves_12", "CurPassedLevel_3", "IsRated"}) {
    EXPECT_EQ(Run({"set", key, "1"}).err, "") << key;
  }
  // Wrong case, a missing number and a number with a letter in front. They bring a warning only:
  // the status stays 0.
  for (const char* key : {"curlevel", "StartCount_", "StartCount_x1"}) {
    ToolResult r = Run({"set", key, "1"});
    EXPECT_EQ(r.code, 0);
    EXPECT_NE(r.err.find("is not one of the game's keys"), std::string::npos) << key;
  }
}

TEST_F(PrefsCommandTest, AnUnusableFileIsReportedAndLeftAlone) {
  mDir.Write("prefs.txt", "damaged");
  for (std::vector<std::string> args : {std::vector<std::string>{"dump"}, {"get", "CurLevel"}, {"set", "CurLevel", "2"}}) {
    ToolResult r = Run(args);
    EXPECT_EQ(r.code, 2) << args[0];
    EXPECT_NE(r.err.find("is not a usable preferences file"), std::string::npos) << r.err;
  }
  EXPECT_EQ(mDir.Read("prefs.txt"), "damaged");
  // The full listing would show a backup or a temporary file left beside the damaged one.
  EXPECT_EQ(mDir.Names(), (std::vector<std::string>{"Resources", "prefs.txt"})) << "nothing is moved aside";

  // Wrong calls end with 2 as well: no subcommand, get without a key, set without a value, dump
  // with a stray word, and --json on get.
  for (std::vector<std::string> args :
       {std::vector<std::string>{"prefs"}, {"prefs", "get"}, {"prefs", "set", "k"}, {"prefs", "dump", "x"},
        {"prefs", "get", "k", "--json"}}) {
    EXPECT_EQ(RunTool(args).code, 2) << args.back();
  }
}

// A mistyped path must not read as a fresh player's defaults, nor grow a
// tree of folders when written.
TEST_F(PrefsCommandTest, AMissingFileIsAnErrorToReadAndIsCreatedOnlyInAFolderThatExists) {
  for (std::vector<std::string> args : {std::vector<std::string>{"dump"}, {"dump", "--progress"}, {"get", "CurLevel"}}) {
    ToolResult r = Run(args);
    EXPECT_EQ(r.code, 2) << args[0];
    EXPECT_EQ(r.out, "") << args[0];
    EXPECT_EQ(r.err, "shunt-tool prefs: '" + File() + "': no such file\n") << args[0];
  }
  EXPECT_FALSE(std::filesystem::exists(File())) << "reading never creates the file";

  // Three folders are missing here; checking the topmost one, "no", is enough to show that none
  // was created.
  const std::string deep = mDir.File("no/such/dir/p.txt");
  ToolResult refused = RunTool({"prefs", "set", "CurLevel", "2", "--file", deep});
  EXPECT_EQ(refused.code, 2);
  EXPECT_EQ(refused.err, "shunt-tool prefs: '" + deep + "': no such folder '" + mDir.File("no/such/dir") + "'\n");
  EXPECT_FALSE(std::filesystem::exists(mDir.File("no")));

  // The fixture's folder exists, so here the same command may create the file.
  EXPECT_EQ(Run({"set", "CurLevel", "2"}).code, 0);
  EXPECT_EQ(Run({"get", "CurLevel"}).out, "2\n");
}

// The game reads a value it cannot parse as 0 and carries on.
TEST_F(PrefsCommandTest, SetTakesOnlyAValueTheKeysKindReadsBack) {
  // The limits follow the type of the key: 2147483648 is one above a 32-bit int, while
  // LastShowAwardedAdDate takes 64 bits. 1e39 is beyond a float, whose largest value is about
  // 3.4e38, but 1e300 fits the double of TotalOnlineTime. A key that is not the game's has no kind
  // and takes any text.
  const struct {
    const char* key;
    const char* value;
    const char* wanted;  // empty: taken
  } cases[] = {
      {"CurLevel", "abc", "a whole number from -2147483648 to 2147483647"},
      {"CurLevel", "2147483648", "a whole number from -2147483648 to 2147483647"},
      {"CurLevel", "12x", "a whole number from -2147483648 to 2147483647"},
      {"CurLevel", "", "a whole number from -2147483648 to 2147483647"},
      {"CurLevel", "-3", ""},
      {"StartCount_4", "1.5", "a whole number from -2147483648 to 2147483647"},
      {"LastShowAwardedAdDate", "9223372036854775807", ""},
      {"LastShowAwardedAdDate", "9223372036854775808", "a whole number from -9223372036854775808 to 9223372036854775807"},
      {"AudioVol", "0.25", ""},
      {"AudioVol", "1e39", "a finite number"},
      {"AudioVol", "nan", "a finite number"},
      {"TotalOnlineTime", "1e300", ""},
      {"TotalOnlineTime", "inf", "a finite number"},
      {"IsBest_3", "yes", "1 or 0"},
      {"AdIsOff", "2", "1 or 0"},
      {"AdIsOff", "0", ""},
      {"SomeToolKey", "anything", ""},
  };
  for (const auto& c : cases) {
    ToolResult r = Run({"set", c.key, c.value});
    if (*c.wanted == '\0') {
      EXPECT_EQ(r.code, 0) << c.key << " " << c.value << ": " << r.err;
      // What was taken must come back exactly as typed, not in a reformatted shape.
      EXPECT_EQ(Run({"get", c.key}).out, std::string(c.value) + "\n");
      continue;
    }
    EXPECT_EQ(r.code, 2) << c.key << " " << c.value;
    EXPECT_EQ(r.err, std::string("shunt-tool prefs: ") + c.key + " takes " + c.wanted + ", not '" + c.value + "'\n");
  }
  EXPECT_EQ(Run({"get", "CurLevel"}).out, "-3\n") << "a refused value changes nothing";
}

// One flipped byte makes the whole file unusable to the game and the other
// commands; salvage keeps every entry that still reads.
TEST_F(PrefsCommandTest, SalvageKeepsEveryEntryThatStillReads) {
  for (auto [key, value] : {std::pair{"CurLevel", "12"}, {"TipItemCount", "7"}, {"StartCount_3", "2"}}) {
    ASSERT_EQ(Run({"set", key, value}).code, 0);
  }
  std::string text = mDir.Read("prefs.txt");
  // Garble the value of TipItemCount and break the closing count.
  const std::string hash = CryptoPrefs::GetHash("TipItemCount");
  // An entry is the hash of the key, a tab and the stored value, so one past the hash is the tab's
  // successor, the first character of the value.
  const size_t value = text.find(hash + "\t") + hash.size() + 1;
  text[value] = '!';
  // The search runs from the end to hit the closing line and not an earlier match; "end 3" is 5
  // characters long and stands for the three entries.
  text.replace(text.rfind("end 3"), 5, "end 9");
  mDir.Write("damaged.txt", text);
  ASSERT_EQ(RunTool({"prefs", "dump", "--file", mDir.File("damaged.txt")}).code, 2) << "the file is unusable";

  ToolResult salvaged = RunTool({"prefs", "salvage", mDir.File("damaged.txt"), "--out", mDir.File("kept.txt")});
  EXPECT_EQ(salvaged.code, 0) << salvaged.err;
  EXPECT_EQ(salvaged.out, "kept 2 entries in " + mDir.File("kept.txt") + "; left out 1\n");
  // Only the value was garbled, so its hash still matches a known key and the message can name it.
  EXPECT_EQ(salvaged.err, "shunt-tool prefs: TipItemCount does not decode; left out\n");
  ToolResult dump = RunTool({"prefs", "dump", "--file", mDir.File("kept.txt")});
  EXPECT_EQ(dump.out, "CurLevel = 12\nStartCount_3 = 2\n");

  // The target is the file kept by the first run; refusing it protects entries already rescued.
  ToolResult again = RunTool({"prefs", "salvage", mDir.File("damaged.txt"), "--out", mDir.File("kept.txt")});
  EXPECT_EQ(again.code, 2) << "an existing file is not replaced";
  EXPECT_EQ(RunTool({"prefs", "salvage", mDir.File("damaged.txt")}).code, 2);
}
