/*
 * Runs the whole level editor from scripted keys and clicks and checks its JSON report, the files
 * it saves and what the command-line tools make of them. Each Run starts the editor afresh, so
 * within one test only the files in the working folder and process-wide state link one run to the
 * next. SetUp and TearDown reset that state, because the tests share one process.
 */
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/shunt-editor/editorapp/EditorRunner.h"
#include "app/shunt-tool/commands/ToolRunner.h"
#include "board/BoardData.h"
#include "data/tables/StaticDataMgr.h"
#include "data/tables/StringMgr.h"
#include "editor/BatchLevelTools.h"
#include "editor/EditorTexts.h"
#include "engine/io/BinaryReader.h"
#include "engine/render/RgbImage.h"
#include "engine/sdl/PngFile.h"
#include "menu/previews/PreviewCreator.h"
#include "services/progress/GlobalData.h"
#include "solver/search/BoardHashLibrary.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/WorkingFolder.h"

namespace fs = std::filesystem;

namespace {

// shunt-editor runs, one after another, in a working folder holding a copy
// of the shipped tables and no level files, in English.
class EditorSessionTest : public ::testing::Test {
 protected:
  // The paths are relative and resolve inside the temporary working folder, which as a member is
  // already in place when SetUp runs.
  void SetUp() override {
    fs::create_directories("Assets/Resources/Levels");
    fs::copy(fs::path(SHUNT_SOURCE_DIR) / "Assets/Resources/Xml", "Assets/Resources/Xml", fs::copy_options::recursive);
    BoardHashLibrary::SetDeviceName("test");
    StringMgr::mInitialized = false;
  }
  void TearDown() override {
    // Pending saves must finish before the library is unloaded, and before the working folder
    // member is destroyed after TearDown.
    BoardHashLibrary::WaitForPendingSaves();
    BoardHashLibrary::Unload();
    BoardHashLibrary::SetDeviceName("");
    StaticDataMgr::mInstance().Clear();
    GlobalData::sIsEditorMode = false;
    StringMgr::mInitialized = false;
  }

  // `report` stays a JSON null when no report file can be opened.
  struct Result {
    int code;
    std::string out, err;
    nlohmann::json report;
  };
  Result Run(std::vector<std::string> args, const std::string& script) {
    // The temporary stream closes at the end of this statement, so the script is completely on
    // disk before the editor reads it.
    std::ofstream("session.txt") << script;
    args.insert(args.end(), {"--headless", "--input-script", "session.txt", "--report", "report.json"});
    std::ostringstream out, err;
    // Values in a braced list are evaluated from left to right, so the run has filled both streams
    // before their texts are taken.
    Result result{EditorRunner::Run(args, out, err), out.str(), err.str(), {}};
    std::ifstream report("report.json");
    if (report) result.report = nlohmann::json::parse(report);
    return result;
  }
  // Answers only the standard output; the error text is dropped, and the status is handed out only
  // if `code` is given.
  static std::string Tool(const std::vector<std::string>& args, int* code = nullptr) {
    std::ostringstream out, err;
    const int status = ToolRunner::Run(args, out, err);
    if (code) *code = status;
    return out.str();
  }

  WorkingFolder mFolder;
  ScopedEnv mLanguage{"LC_ALL", "en_US.UTF-8"};
};

}  // namespace

TEST_F(EditorSessionTest, AScriptBuildsALevelByHandSavesItAndTheToolsAgreeWithTheSolution) {
  // The script works the editor as a user would: "/" opens a prompt for a word, and clicking a
  // cell places the chosen block with its top-left corner there. "red" is a toggle and ignores
  // case, so the second one switches red off again before the vertical block.
  const Result r = Run({},
                       "frames 2\n"
                       "key n ctrl\n"
                       "type 1\n"
                       "key return\n"
                       "key /\n"
                       "type red\n"
                       "key return\n"
                       "key /\n"
                       "type h2\n"
                       "key return\n"
                       "key a\n"
                       "click-cell 2 0   # the red block, in the exit row\n"
                       "key /\n"
                       "type RED\n"
                       "key return\n"
                       "key /\n"
                       "type v2\n"
                       "key return\n"
                       "key a\n"
                       "click-cell 1 3   # in the way, free to go up\n"
                       "key s ctrl\n"
                       "frames 2\n"
                       "screenshot editor.png\n");
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.report["scene"], "MapEditor");
  EXPECT_EQ(r.report["level"], 1);
  EXPECT_EQ(r.report["name"], "Level: 1");
  EXPECT_EQ(r.report["dirty"], false);
  EXPECT_EQ(r.report["calculating"], false);
  EXPECT_EQ(r.report["errors"], nlohmann::json::array());
  ASSERT_TRUE(r.report["board"].is_object());
  EXPECT_EQ(r.report["board"]["rows"], 5);
  // Red H_2 (id 1, red bit, type 1) at row 2, columns 0-1; V_2 (id 2, type 4) at rows 1-2, column 3.
  const std::vector<int> codes = r.report["board"]["codes"];
  // A cell's index is row × 5 + column, and its code holds the id above the low byte, then the red
  // bit and the type. For the red block that is 256 + 128 + 1 = 385.
  EXPECT_EQ(codes[2 * 5 + 0], (1 << 8) | 0x80 | 1);
  EXPECT_EQ(codes[2 * 5 + 1], (1 << 8) | 0x80 | 1);
  EXPECT_EQ(codes[1 * 5 + 3], (2 << 8) | 4);
  EXPECT_EQ(codes[2 * 5 + 3], (2 << 8) | 4);
  // Of 25 cells, two blocks of two cells each leave 21 empty.
  EXPECT_EQ(std::count(codes.begin(), codes.end(), 0), 21);

  // The saved file: its stored solution replays to the exit, and the tools agree.
  auto bytes = Engine::BinaryReader::ReadFileBytes("Assets/Resources/Levels/1.bytes", nullptr);
  ASSERT_TRUE(bytes);
  DataOfBoard::BoardData saved;
  Engine::BinaryReader reader(std::move(*bytes));
  ASSERT_TRUE(saved.ReadFromStream(reader));
  ASSERT_TRUE(saved.mBoardMoves);
  // The vertical block goes up one row to clear row 2, then the red block slides out.
  EXPECT_EQ(saved.mBoardMoves->Count(), 2u);
  EXPECT_EQ(saved.StoredSolutionProblem(), "");
  const std::string shown = Tool({"show", "Assets/Resources/Levels/1.bytes", "--json"});
  const auto json = nlohmann::json::parse(shown);
  EXPECT_EQ(json["moves"].size(), 2u) << shown;
  int code = -1;
  const std::string solved = Tool({"solve", "Assets/Resources/Levels/1.bytes", "--no-library"}, &code);
  EXPECT_EQ(code, 0);
  // rfind with position 0 is a prefix test: the output must begin with the message for a solution
  // in two steps, and whatever follows is free.
  EXPECT_EQ(solved.rfind("有解:2步", 0), 0u) << solved;
  // Saving the level also wrote its preview picture.
  EXPECT_TRUE(fs::exists(PreviewCreator::PreviewFilePath(1)));

  // The screenshot shows the panels over the scene.
  auto shot = Engine::PngFile::Load("editor.png");
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->Width(), EditorRunner::kWidth);
  EXPECT_EQ(shot->Height(), EditorRunner::kHeight);
}

TEST_F(EditorSessionTest, OpensALevelAtStartAndReportsWhatStaysUnsaved) {
  // This run only prepares the ground: it saves level 2, which the second run then opens through
  // its argument.
  const Result first = Run({},
                           "key n ctrl\ntype 2\nkey return\nkey /\ntype red\nkey return\nkey /\ntype h2\nkey return\n"
                           "key a\nclick-cell 2 0\nkey s ctrl\n");
  ASSERT_EQ(first.code, 0) << first.err;
  ASSERT_EQ(first.report["dirty"], false);
  const Result r = Run({"--level", "2"}, "key /\ntype sq2\nkey return\nkey a\nclick-cell 3 3\n");
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.report["level"], 2);
  // The second script places a block but never saves, so the change stays pending.
  EXPECT_EQ(r.report["dirty"], true);
  EXPECT_EQ(r.report["block_type"], "SQ_2");
  EXPECT_EQ(r.report["prompt"], nullptr);
}

TEST_F(EditorSessionTest, BadArgumentsAndAFolderWithoutTablesEndWithStatusTwo) {
  std::ostringstream out, err;
  EXPECT_EQ(EditorRunner::Run({"--frames", "x"}, out, err), 2);
  EXPECT_EQ(EditorRunner::Run({"stray"}, out, err), 2);
  // A "type" command without a text makes the script invalid.
  std::ofstream("bad.txt") << "type\n";
  EXPECT_EQ(EditorRunner::Run({"--headless", "--input-script", "bad.txt"}, out, err), 2);
  fs::remove_all("Assets/Resources/Xml");
  // A stream of its own, so messages from the earlier runs cannot satisfy the search below.
  std::ostringstream err2;
  EXPECT_EQ(EditorRunner::Run({"--headless"}, out, err2), 2);
  EXPECT_NE(err2.str().find("no level table Assets/Resources/Xml/Level.bytes"), std::string::npos) << err2.str();
}

// The panels show the table's words: a row the shipped table lacks, or
// lacks in one language, shows as its reference word.
TEST_F(EditorSessionTest, TheShippedTableHasEveryWordOfTheEditorInEveryLanguage) {
  StaticDataMgr::mInstance().LoadData();
  for (std::string_view ref : EditorTexts::All()) {
    // Keeps the first row with this name. The pointer refers into the loaded table, so the table
    // must not be reloaded while it is in use.
    const StringsData* found = nullptr;
    for (const StringsData& row : StaticDataMgr::mInstance().mStringsDataMap) {
      if (!found && row.mRefName == ref) found = &row;
    }
    // A missing row ends the test, since its texts could not be read; an empty text is only
    // recorded, so one run can list several gaps.
    ASSERT_NE(found, nullptr) << ref;
    for (const std::string& text : found->mStrings) EXPECT_FALSE(text.empty()) << ref;
  }
}
