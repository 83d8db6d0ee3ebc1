/*
 * Sets up a small catalogue of tables, levels and previews, confirms that it is sound, then
 * damages one part at a time and compares the reports of catalogue --check, repeated-boards and
 * previews. Catalogue and repeated-boards find their content through the process-wide resource
 * root, while previews goes by the working directory, so the fixture joins the two with a symbolic
 * link. Exit status 0 stands for sound content, 1 for problems found, and 2 for bad arguments or
 * tables that do not load.
 */
#include <fstream>

#include <gtest/gtest.h>

#include "engine/io/BinaryWriter.h"
#include "engine/io/HostEnvironment.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TwoMoveBoards.h"
#include "tests/tool/ToolTestSupport.h"

namespace {

// A resource root of the test's own: the shipped texts and products, three
// packs of twelve 5x5 levels (category 1 = packs 1-2, category 2 = pack 3 at
// 20 stars) and a two-move level file of its own for each.
class CatalogueCheckCommandTest : public ::testing::Test {
 protected:
  // The order matters: previews needs the built tables and the level files, so it comes after
  // both.
  void SetUp() override {
    for (const char* sheet : {"IAP.tsv", "Strings.tsv"}) {
      std::ifstream in(std::string(SHUNT_SOURCE_DIR) + "/Assets/Tables/" + sheet, std::ios::binary);
      mDir.Write(std::string("Tables/") + sheet, std::string(std::istreambuf_iterator<char>(in), {}));
    }
    std::string levels = "mID\tmBoardType\tmUnlockMoveCnt\tmRow\tmCol\tmUseBlockTyps\n";
    // Each row promises 2 moves on 5x5 with h2 and v2 blocks, just what TwoMoveBoard delivers; the
    // check compares the stored solution with that move count.
    for (int id = 1; id <= 36; ++id) levels += std::to_string(id) + "\t0\t2\t5\t5\th2 v2\n";
    mDir.Write("Tables/Level.tsv", levels);
    mDir.Write("Tables/Pack.tsv",
               "mID\tmGroupTypeID\tmGroupTypeName\tmCategoryID\tmCategoryName\tmPackName\tmLevelStartID\tmLevelEndID\t"
               "mUnlockStartCount\n"
               "1\t1\t1001\t1\t1101\t1201\t1\t12\t0\n"
               "2\t1\t1001\t1\t1101\t1202\t13\t24\t0\n"
               "3\t1\t1001\t2\t1102\t1203\t25\t36\t20\n");
    BuildTables();
    for (int id = 1; id <= 36; ++id) {
      Engine::BinaryWriter bw;
      // The id serves as the variant. Ids 1 to 36 stay below 75, so no two boards are alike.
      // Variant 36, for example, has its V_2 in column 2 (36 % 3 = 0) and an H_2 from column 1 in
      // each of the two lowest rows (36 / 3 % 5 = 2 and 36 / 15 = 2).
      TwoMoveBoard(id)->WriteToStream(bw);
      mDir.Write("Resources/Levels/" + std::to_string(id) + ".bytes",
                 std::string(bw.Bytes().begin(), bw.Bytes().end()));
    }
    WritePreviews();
    Engine::HostEnvironment::SetResourceRoot(mDir.File("Resources"));
  }
  // The resource root outlives the fixture, so it is reset here, before the destructor of mDir
  // deletes the folder it points to.
  void TearDown() override { Engine::HostEnvironment::SetResourceRoot(""); }

  // `previews` works on Assets/Resources of the working directory: here one
  // that leads to the fixture's resource root.
  void WritePreviews() {
    std::filesystem::create_directories(mDir.File("work/Assets"));
    // Through the link, pictures written under work/Assets/Resources land in the same Resources
    // folder that the check reads.
    std::filesystem::create_directory_symlink(mDir.File("Resources"), mDir.File("work/Assets/Resources"));
    const auto old = std::filesystem::current_path();
    std::filesystem::current_path(mDir.File("work"));
    ToolResult drawn = RunTool({"previews"});
    // Put back before the assertions, because a failed ASSERT returns at once and would leave
    // later code in the wrong directory.
    std::filesystem::current_path(old);
    ASSERT_EQ(drawn.code, 0) << drawn.err;
    ASSERT_EQ(drawn.out.rfind("36 previews written to Assets/Resources/LevelPreviews/ in ", 0), 0u) << drawn.out;
  }

  // Turns the TSV sheets into the binary tables the commands load. A test that rewrites a sheet
  // has to call this again, or the check still sees the old table.
  void BuildTables() {
    ToolResult build = RunTool({"tables", "build", "--src", mDir.File("Tables"), "--out", mDir.File("Resources/Xml")});
    ASSERT_EQ(build.code, 0) << build.err;
  }

  // Holds three trees: Tables with the sheets, Resources with the content under test, and work as
  // the directory for previews.
  TempFolder mDir;
};

}  // namespace

TEST_F(CatalogueCheckCommandTest, SoundContentPassesAndEachProblemIsALine) {
  ToolResult sound = RunTool({"catalogue", "--check"});
  EXPECT_EQ(sound.code, 0) << sound.out << sound.err;
  EXPECT_EQ(sound.out, "the content is sound: 36 levels in 3 packs\n");
  EXPECT_EQ(sound.err, "");

  std::filesystem::remove(mDir.File("Resources/Levels/30.bytes"));
  // Two faults in one row: pack 3 now ends at 35, which leaves it 11 levels and level 36 without a
  // pack, and its threshold rises from 20 to 200.
  mDir.Write("Tables/Pack.tsv",
             "mID\tmGroupTypeID\tmGroupTypeName\tmCategoryID\tmCategoryName\tmPackName\tmLevelStartID\tmLevelEndID\t"
             "mUnlockStartCount\n"
             "1\t1\t1001\t1\t1101\t1201\t1\t12\t0\n"
             "2\t1\t1001\t1\t1101\t1202\t13\t24\t0\n"
             "3\t1\t1001\t2\t1102\t1203\t25\t35\t200\n");
  BuildTables();
  ToolResult broken = RunTool({"catalogue", "--check"});
  EXPECT_EQ(broken.code, 1);
  // Packs 1 and 2 hold the 24 levels open before category 2, and at three stars each they give 24
  // * 3 = 72, well short of 200. The old threshold of 20 was within reach.
  EXPECT_EQ(broken.out,
            "pack 3: 11 levels (25-35); a pack holds 12\n"
            "level 36: in no pack\n"
            "category 2: threshold 200 is out of reach; the 24 levels open before it give at most 72 stars\n"
            "level 30: no level file " +
                mDir.File("Resources/Levels/30.bytes") + "\n");
  // The problems themselves go to standard output, one to a line, and their number goes to
  // standard error.
  EXPECT_EQ(broken.err, "4 problems in the content under " + mDir.File("Resources") + "\n");
}

TEST_F(CatalogueCheckCommandTest, AStoredSolutionLongerThanTheShortestIsAProblem) {
  using EMoveDir = GlobalDefine::EMoveDir;
  // The red block's slide in two moves instead of one: it works, and it is a move too long.
  Engine::BinaryWriter bw;
  // Variant 5 is the board level 5 already has, and 1 + 2 columns bring the red block as far as
  // one slide of 3. As the board is unchanged, its preview stays valid and adds no line.
  TwoMoveBoard(5, {{1, EMoveDir::Up, 1}, {2, EMoveDir::Right, 1}, {2, EMoveDir::Right, 2}})->WriteToStream(bw);
  mDir.Write("Resources/Levels/5.bytes", std::string(bw.Bytes().begin(), bw.Bytes().end()));
  ToolResult r = RunTool({"catalogue", "--check"});
  EXPECT_EQ(r.code, 1);
  // One long solution gives two lines: the first compares it with the table, the second with the
  // shortest solution found for the board.
  EXPECT_EQ(r.out,
            "level 5: the stored solution has 3 moves, mUnlockMoveCnt says 2\n"
            "level 5: the stored solution has 3 moves, the shortest has 2\n");
}

TEST_F(CatalogueCheckCommandTest, TablesThatDoNotLoadEndWithStatusTwo) {
  // With a table gone nothing can be checked, so the status is 2 instead of the 1 that stands for
  // problems in the content.
  std::filesystem::remove(mDir.File("Resources/Xml/Pack.bytes"));
  ToolResult r = RunTool({"catalogue", "--check"});
  EXPECT_EQ(r.code, 2);
  EXPECT_EQ(r.out, "");
  EXPECT_NE(r.err.find("the tables under " + mDir.File("Resources") + " do not load"), std::string::npos) << r.err;
}

// The content pipeline's way out of repeats: delete them, build them again.
TEST_F(CatalogueCheckCommandTest, RepeatedBoardsAreListedAndDeletedOnRequest) {
  // The fixture's boards all differ, so the repeats found below come from this test alone.
  EXPECT_EQ(RunTool({"repeated-boards"}).code, 0);
  // Both levels get variant 3, the board of level 3.
  for (int id : {20, 31}) {
    Engine::BinaryWriter bw;
    TwoMoveBoard(3)->WriteToStream(bw);
    mDir.Write("Resources/Levels/" + std::to_string(id) + ".bytes", std::string(bw.Bytes().begin(), bw.Bytes().end()));
  }
  ToolResult listed = RunTool({"repeated-boards"});
  EXPECT_EQ(listed.code, 1);
  // Repeats are named against the lowest id, whose file is the one that stays.
  EXPECT_EQ(listed.out, "level 20: the same board as level 3\nlevel 31: the same board as level 3\n");
  EXPECT_TRUE(std::filesystem::exists(mDir.File("Resources/Levels/20.bytes")));

  ToolResult deleted = RunTool({"repeated-boards", "--delete"});
  // Still 1 after deleting: repeats were found, and the deleted levels have to be built again.
  EXPECT_EQ(deleted.code, 1);
  EXPECT_EQ(deleted.out,
            "level 20: the same board as level 3, deleted\nlevel 31: the same board as level 3, deleted\n");
  EXPECT_FALSE(std::filesystem::exists(mDir.File("Resources/Levels/20.bytes")));
  EXPECT_TRUE(std::filesystem::exists(mDir.File("Resources/Levels/3.bytes")));
  // Levels 20 and 31 now have no file, which does not count as a repeat.
  EXPECT_EQ(RunTool({"repeated-boards"}).code, 0);
  EXPECT_EQ(RunTool({"repeated-boards", "x"}).code, 2);
}

TEST_F(CatalogueCheckCommandTest, AMissingOrStalePreviewIsAProblem) {
  const std::string previews = mDir.File("Resources/LevelPreviews/");
  std::filesystem::remove(previews + "7.png");
  // Level 30's board on level 3's id: its preview shows another board now.
  std::filesystem::copy_file(mDir.File("Resources/Levels/30.bytes"), mDir.File("Resources/Levels/3.bytes"),
                             std::filesystem::copy_options::overwrite_existing);
  // Has to follow the copy above, which needs level 30's own board. Level 30 then repeats level 29
  // and no longer matches its own preview, while level 3 stays unlike the others.
  mDir.Write("Resources/Levels/30.bytes", mDir.Read("Resources/Levels/29.bytes"));
  mDir.Write("Resources/LevelPreviews/31.png", "not a picture");
  ToolResult r = RunTool({"catalogue", "--check"});
  EXPECT_EQ(r.code, 1);
  // The repeated board comes first, then the previews by level id: 3 and 30 are stale, 7 is
  // missing, and 31 cannot be read as a picture.
  EXPECT_EQ(r.out,
            "level 30: the same board as level 29\n"
            "level 3: the preview " +
                previews + "3.png is stale: it does not show " + mDir.File("Resources/Levels/3.bytes") +
                "\n"
                "level 7: no preview " +
                previews +
                "7.png\n"
                "level 30: the preview " +
                previews + "30.png is stale: it does not show " + mDir.File("Resources/Levels/30.bytes") +
                "\n"
                "level 31: " +
                previews + "31.png is no picture\n");
}

TEST_F(CatalogueCheckCommandTest, PreviewsTakesARangeAndRefusesBadOnes) {
  const auto old = std::filesystem::current_path();
  std::filesystem::current_path(mDir.File("work"));
  // Deletes the fixture's 36 previews through the link, so a picture found afterwards was drawn by
  // the command below.
  std::filesystem::remove_all("Assets/Resources/LevelPreviews");
  ToolResult some = RunTool({"previews", "5", "6"});
  EXPECT_EQ(some.code, 0) << some.err;
  // Both ends of the range count: 5 to 6 is two previews.
  EXPECT_EQ(some.out.rfind("2 previews written to Assets/Resources/LevelPreviews/", 0), 0u) << some.out;
  EXPECT_TRUE(std::filesystem::exists("Assets/Resources/LevelPreviews/6.png"));
  EXPECT_FALSE(std::filesystem::exists("Assets/Resources/LevelPreviews/7.png"));
  // In order: half a range, words for numbers, a reversed range, an id below 1, a third number and
  // an unknown option.
  for (const std::vector<std::string>& bad : std::vector<std::vector<std::string>>{{"previews", "5"},
                                                                                   {"previews", "a", "b"},
                                                                                   {"previews", "6", "5"},
                                                                                   {"previews", "0", "5"},
                                                                                   {"previews", "1", "2", "3"},
                                                                                   {"previews", "--all"}}) {
    ToolResult r = RunTool(bad);
    EXPECT_EQ(r.code, 2) << ::testing::PrintToString(bad);
    EXPECT_NE(r.err.find("see 'shunt-tool help previews'"), std::string::npos) << r.err;
  }
  // The same file that previews sees as Assets/Resources/Xml/Pack.bytes; its message names the
  // folder by that relative path.
  std::filesystem::remove(mDir.File("Resources/Xml/Pack.bytes"));
  ToolResult noTables = RunTool({"previews"});
  EXPECT_EQ(noTables.code, 2);
  EXPECT_NE(noTables.err.find("the tables under Assets/Resources/Xml do not load"), std::string::npos) << noTables.err;
  // The checks above are EXPECTs, which carry on after a failure, so this line is still reached.
  // An ASSERT would return early and leave the next test in a deleted folder.
  std::filesystem::current_path(old);
}
