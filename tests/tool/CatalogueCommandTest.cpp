/*
 * Runs the catalogue command and the progress dump of the prefs command on a small set of tables
 * and compares their text, JSON and errors word for word. SetUp writes the sheets into a temporary
 * folder, builds them with the tool's own tables build and points the process-wide resource root
 * at the result, so the commands read built tables and not the sheets. A test that wants other
 * tables must rewrite a sheet and build again into the same place. Resource root, language and the
 * string flag are shared by the whole process, which is why TearDown resets them.
 */
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include "data/tables/StringMgr.h"
#include "engine/io/HostEnvironment.h"
#include "tests/support/TempFolder.h"
#include "tests/tool/ToolTestSupport.h"

namespace {

// Sheets of a small catalogue of the test's own, built into a resource root:
//   group 1 Classic: Easy (pack 1 = levels 1-2), Hard (pack 2 = 5-6 listed before pack 3 = 3-4, 4 stars)
//   group 2 (no name): category 3 (no name) with pack 4, whose range 7-6 holds no level
class CatalogueCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    mDir.Write("Tables/IAP.tsv",
               "mID\tmRefName\tmChanel\tmPrice\tmIAPID\tmIAPFunction\tmParamID\tmParamCount\tmRemoveAd\n");
    // The move count is four times the id and the last two levels have other block types, so a
    // level printed in the wrong place shows: level 3 must come with 12 moves, level 6 with 24 and
    // "h2 v2".
    std::string levels = "mID\tmBoardType\tmUnlockMoveCnt\tmRow\tmCol\tmUseBlockTyps\n";
    for (int id = 1; id <= 6; ++id) {
      levels += std::to_string(id) + "\t1\t" + std::to_string(id * 4) + "\t6\t6\t" + (id < 5 ? "all" : "h2 v2") + "\n";
    }
    mDir.Write("Tables/Level.tsv", levels);
    mDir.Write("Tables/Pack.tsv",
               "mID\tmGroupTypeID\tmGroupTypeName\tmCategoryID\tmCategoryName\tmPackName\tmLevelStartID\tmLevelEndID\t"
               "mUnlockStartCount\n"
               "1\t1\t101\t1\t201\t301\t1\t2\t0\n"
               "2\t1\t101\t2\t202\t302\t5\t6\t4\n"
               "3\t1\t101\t2\t202\t303\t3\t4\t4\n"
               "4\t2\t102\t3\t203\t304\t7\t6\t0\n");
    // Ids 102 and 203, which the pack sheet refers to, have no row here, so group 2 and category 3
    // come out as "(no name)". The quotes in the name of 202 test the escaping in JSON.
    mDir.Write("Tables/Strings.tsv",
               "mID\tmRefName\tmStrings\n"
               "101\t经典\tClassic\t经典\t經典\n"
               "201\t入门\tEasy\t入门\t入門\n"
               "202\t进阶\tHard \"2\"\t进阶\t進階\n"
               "301\tp1\tWarm-up\n302\tp2\tLate\n303\tp3\tMiddle\n304\tp4\tEmpty\n");
    ToolResult build = RunTool({"tables", "build", "--src", mDir.File("Tables"), "--out", mDir.File("Resources/Xml")});
    ASSERT_EQ(build.code, 0) << build.err;
    // The root may be set only after the build has filled it. The language picks the first of the
    // strings in a row, "Classic" for 101.
    Engine::HostEnvironment::SetResourceRoot(mDir.File("Resources"));
    Engine::HostEnvironment::SetSystemLanguage("en_US.UTF-8");
    // The flag outlives a test; clearing it keeps names loaded from an earlier test's root or
    // language from being used here.
    StringMgr::mInitialized = false;
  }
  // The root points into this fixture's own folder, so a later test in the same process must not
  // inherit it.
  void TearDown() override {
    Engine::HostEnvironment::SetResourceRoot("");
    Engine::HostEnvironment::SetSystemLanguage("");
    StringMgr::mInitialized = false;
  }

  // Wraps the arguments as "prefs ... --file <folder>/prefs.txt". Calls within one test share that
  // file, so values that are set add up from call to call.
  ToolResult Prefs(std::vector<std::string> args) {
    args.insert(args.begin(), "prefs");
    args.push_back("--file");
    args.push_back(mDir.File("prefs.txt"));
    return RunTool(args);
  }

  TempFolder mDir;
};

}  // namespace

TEST_F(CatalogueCommandTest, PrintsTheTreeAsTheGameBuildsIt) {
  ToolResult tree = RunTool({"catalogue"});
  ASSERT_EQ(tree.code, 0) << tree.err;
  EXPECT_EQ(tree.err, "");
  // Packs keep the order of the sheet, pack 2 before pack 3, while the category's range spans
  // both: the lowest start is 3 and the highest end is 6. The range 7-6 counts as no levels, yet
  // its pack and category still count in the totals.
  EXPECT_EQ(tree.out,
            "Classic (group type 1)\n"
            "  Easy (category 1): levels 1-2, open from the start\n"
            "    Warm-up (pack 1): levels 1-2\n"
            "      level 1: 6x6, 4 moves, all\n"
            "      level 2: 6x6, 8 moves, all\n"
            "  Hard \"2\" (category 2): levels 3-6, 4 stars to open\n"
            "    Late (pack 2): levels 5-6\n"
            "      level 5: 6x6, 20 moves, h2 v2\n"
            "      level 6: 6x6, 24 moves, h2 v2\n"
            "    Middle (pack 3): levels 3-4\n"
            "      level 3: 6x6, 12 moves, all\n"
            "      level 4: 6x6, 16 moves, all\n"
            "(no name) (group type 2)\n"
            "  (no name) (category 3): no levels\n"
            "    Empty (pack 4): no levels\n"
            "2 group types, 3 categories, 4 packs, 6 levels\n");
}

TEST_F(CatalogueCommandTest, JsonCarriesTheSameTree) {
  ToolResult out = RunTool({"catalogue", "--json"});
  ASSERT_EQ(out.code, 0) << out.err;
  const nlohmann::json tree = nlohmann::json::parse(out.out);
  ASSERT_EQ(tree.at("groupTypes").size(), 2u);
  // Group type 0 is Classic and its category 1 is the one with two packs listed out of level
  // order.
  const nlohmann::json& hard = tree["groupTypes"][0]["categories"][1];
  EXPECT_EQ(hard["name"], "Hard \"2\"");
  EXPECT_EQ(hard["threshold"], 4);
  EXPECT_EQ(hard["startLevel"], 3);
  EXPECT_EQ(hard["endLevel"], 6);
  // Compares the whole object, so a field too many or too few fails as well; the order of keys
  // does not matter. Pack index 0 is pack 2, whose second level is 6, with 6 * 4 = 24 moves.
  EXPECT_EQ(
      hard["packs"][0]["levels"][1],
      nlohmann::json::parse(R"({"id":6,"rows":6,"cols":6,"boardType":"Board_6","moves":24,"blockTypes":"h2 v2"})"));
  // The sheet gives pack 4 a star count of 0, but without levels it sets no threshold; null keeps
  // that apart from a category that is open from the start.
  EXPECT_TRUE(tree["groupTypes"][1]["categories"][0]["threshold"].is_null()) << "no pack with levels";
}

TEST_F(CatalogueCommandTest, ABrokenCatalogueIsReported) {
  mDir.Write("Tables/Pack.tsv",
             "mID\tmGroupTypeID\tmGroupTypeName\tmCategoryID\tmCategoryName\tmPackName\tmLevelStartID\tmLevelEndID\t"
             "mUnlockStartCount\n"
             "1\t1\t101\t1\t201\t301\t1\t9\t0\n");
  // The build takes the range 1-9 although only levels 1 to 6 exist; the gap comes up when the
  // catalogue is put together, at id 7, the first one without a row.
  ASSERT_EQ(RunTool({"tables", "build", "--src", mDir.File("Tables"), "--out", mDir.File("Resources/Xml")}).code, 0);
  ToolResult out = RunTool({"catalogue"});
  EXPECT_EQ(out.code, 2);
  // The error comes before any output, so no half-printed tree can be taken for a whole one.
  EXPECT_EQ(out.out, "");
  EXPECT_NE(out.err.find("error: Category.AddPack: no level row for id 7 of pack 1"), std::string::npos) << out.err;
  EXPECT_EQ(RunTool({"catalogue", "extra"}).code, 2);
  EXPECT_EQ(RunTool({"catalogue", "--level"}).code, 2);
}

TEST_F(CatalogueCommandTest, PrefsDumpShowsTheProgressAsTheGameReadsIt) {
  ToolResult missing = Prefs({"dump", "--progress"});
  EXPECT_EQ(missing.code, 2) << "a missing file is no fresh player";
  EXPECT_FALSE(std::filesystem::exists(mDir.File("prefs.txt"))) << "reading never creates the file";
  // A file that holds nothing of the progress reads as a fresh player's.
  ASSERT_EQ(Prefs({"set", "mMusicOn", "1"}).code, 0);
  ToolResult fresh = Prefs({"dump", "--progress"});
  ASSERT_EQ(fresh.code, 0) << fresh.err;
  // With no progress stored the defaults show: 3 hint items and last level 1. Easy needs 0 stars
  // and is open, Hard waits for 4, and category 3 has no threshold that stars could reach.
  EXPECT_EQ(fresh.out,
            "launches 0, hint items 3, last level 1\n"
            "stars 0 (0 granted), best marks 0\n"
            "Easy (category 1): passed level 0, 0 of 2 levels won, playable up to level 1\n"
            "Hard \"2\" (category 2): locked, opens at 4 stars\n"
            "(no name) (category 3): locked, not opened by stars\n");

  // The stars add up to 3 for level 1, 1 for level 3 and 2 granted, 6 in all, which is past the 4
  // that Hard needs. The passed level is stored per category and as a level id, so 3 in category 2
  // means its first level.
  for (auto [key, value] : {std::pair{"StartCount_1", "3"},
                            {"IsBest_1", "1"},
                            {"BestPlayMoves_1", "4"},
                            {"StartCount_3", "1"},
                            {"BestPlayMoves_3", "20"},
                            {"CurPassedLevel_1", "1"},
                            {"CurPassedLevel_2", "3"},
                            {"ExtraStars", "2"},
                            {"OpenGameAppTimes", "9"}}) {
    ASSERT_EQ(Prefs({"set", key, value}).code, 0);
  }
  ToolResult played = Prefs({"dump", "--progress"});
  // Playable goes one past the passed level: 1 gives 2 in Easy, 3 gives 4 in Hard. Only levels
  // with a result get a line of their own, and "best" shows for level 1 alone because IsBest_3 is
  // not set.
  EXPECT_EQ(played.out,
            "launches 9, hint items 3, last level 1\n"
            "stars 6 (2 granted), best marks 1\n"
            "Easy (category 1): passed level 1, 1 of 2 levels won, playable up to level 2\n"
            "  level 1: 3 stars, best, 4 moves\n"
            "Hard \"2\" (category 2): passed level 3, 1 of 4 levels won, playable up to level 4\n"
            "  level 3: 1 star, 20 moves\n"
            "(no name) (category 3): locked, not opened by stars\n");

  const nlohmann::json json = nlohmann::json::parse(Prefs({"dump", "--progress", "--json"}).out);
  EXPECT_EQ(json["stars"], 6);
  EXPECT_EQ(json["hintItems"], 3);
  EXPECT_EQ(json["categories"][1]["playableUpTo"], 4);
  EXPECT_EQ(json["categories"][0]["levels"][0],
            nlohmann::json::parse(R"({"id":1,"stars":3,"best":true,"bestMoves":4})"));
  EXPECT_EQ(json["categories"][2]["locked"], true);
}
