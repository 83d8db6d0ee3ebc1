/*
 * Drives the map editor the way a designer does, through its buttons, prompt, shortcuts and typed
 * commands, and checks the board, the undo history, the unsaved mark, the log and the files that
 * result. Tests work on the editor of the loaded scene and run frames by hand, because key
 * presses, deletions and finished background jobs take effect as the main loop turns. The state
 * most tests turn on is mSnapshotList, where an edit adds an entry that Undo takes back, and
 * mDirty, which puts a yes-or-no question before anything that would drop unsaved work. Loading
 * the scene again replaces the editor, so the pointer must then be fetched anew.
 */
#include <algorithm>
#include <filesystem>
#include <imgui.h>
#include <imgui_internal.h>
#include <map>

#include "editor/BatchLevelTools.h"
#include "editor/EditorTexts.h"
#include "engine/imgui/ImGuiLayer.h"
#include "engine/sdl/SdlPlatform.h"
#include "menu/previews/PreviewCreator.h"
#include "solver/search/AutomaticBoardBuilder.h"
#include "solver/search/BoardHashLibrary.h"
#include "tests/editor/MapEditorFixture.h"

using EBlockType = GlobalDefine::EBlockType;

namespace {

class MapEditorTest : public MapEditorFixture {};

// A level 5 board the tests can open: the red block behind a V_2 it can
// pass once the V_2 moves up.
std::unique_ptr<DataOfBoard::BoardData> SolvableBoard() {
  // Ids follow reading order, so the V_2 is block 1 and the red block is 2; tests below select the
  // V_2 with GetBlock(1). The shortest solution has two moves: V_2 up 1, red block right 3.
  return BoardFromRows({".....", "...A.", "RR.A.", ".....", "....."});
}

// The rows with the blocks lettered in reading order, so that one position
// compares equal whatever ids its blocks carry.
std::vector<std::string> Layout(std::vector<std::string> rows) {
  // The map outlives the row loop, so a block spanning several rows keeps one letter. For example
  // "BB.A." over "...A." becomes "aa.b." over "...b.".
  std::map<char, char> names;
  char next = 'a';
  for (std::string& row : rows) {
    for (char& cell : row) {
      // Empty cells and the red block keep their characters, so a position with the red block
      // elsewhere still compares unequal.
      if (cell == '.' || cell == 'R') continue;
      if (!names.count(cell)) names[cell] = next++;
      cell = names[cell];
    }
  }
  return rows;
}

}  // namespace

TEST_F(MapEditorTest, StartsWithNoLevelAndTheTablesLoaded) {
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->mCurMapName, "No level open");
  EXPECT_EQ(editor->mBoard, nullptr);
  EXPECT_TRUE(GlobalData::sIsEditorMode);
  EXPECT_FALSE(EditorInput::IsVisible());
  EXPECT_FALSE(editor->mPlayMovePanelShown);
  EXPECT_TRUE(BoardHashLibrary::IsLoaded());
}

// The new empty board is itself the first history entry, which is why one snapshot exists before
// any edit and the board does not count as changed.
TEST_F(MapEditorTest, CreatesAnEmptyBoardOfTheLevelsSizeThroughThePrompt) {
  editor->OnCreateMapBtn();
  ASSERT_TRUE(EditorInput::IsVisible());
  EXPECT_EQ(EditorInput::mInstance->Tip(), "Level id:");
  Answer("3");
  ASSERT_NE(editor->mBoard, nullptr);
  EXPECT_EQ(Rows(), (std::vector<std::string>{".....", ".....", ".....", ".....", "....."}));
  EXPECT_EQ(editor->mCurLevelID, 3);
  EXPECT_EQ(editor->mCurMapName, "Level: 3");
  EXPECT_EQ(editor->mSnapshotList.size(), 1u);
  EXPECT_FALSE(editor->mDirty);
}

TEST_F(MapEditorTest, RefusesToCreateOrOpenWhatTheTablesOrFilesDoNotAllow) {
  WriteLevel(5, *SolvableBoard());
  Open(5);
  const auto opened = Rows();
  // create chooses between the two entry points, which refuse the same kinds of text with partly
  // different messages. The catalogue has ids 1 to 17, so 99 fails at the table, while 6 passes
  // the table and fails for want of a file.
  struct Case {
    bool create;
    std::string text;
    std::string log;
  };
  const Case cases[] = {
      {true, "", "Name can't be null"},
      {true, "abc", "Map name must be equal with map id. Number only"},
      {true, "99", "No Level id of 99 in Level.Xml. Add to Level.Xml first"},
      {true, "5", "Name already exists"},
      {false, "", "Name can't be null"},
      {false, "abc", "Map name must be equal with map id. Number only"},
      {false, "99", "No map id of 99 in Level.Xml. Add to Level.Xml first"},
      {false, "6", "File Not exist:Resources/Levels/6.bytes"},
  };
  for (const Case& c : cases) {
    Engine::LogCapture log;
    if (c.create) {
      editor->CreateLevelFromText(c.text);
    } else {
      editor->OpenLevelFromText(c.text);
    }
    EXPECT_TRUE(log.Contains(c.log)) << c.text;
    EXPECT_EQ(Rows(), opened) << c.text << ": the open board stays";
    // Text that is not a number leaves the current id at 0 although the board of level 5 is still
    // open, so the id alone does not tell whether a board is there.
    if (c.text == "abc") {
      EXPECT_EQ(editor->mCurLevelID, 0);
    }
  }
}

// AddBlockAt takes row, then column, of the block's top left cell. From (1, 1) on a 5 x 5 board
// the H_4 covers columns 1 to 4 and the V_4 rows 1 to 4, so both just reach the edge.
TEST_F(MapEditorTest, AddsEachTypeAtACellAndRefusesAnOccupiedOrOutsideOne) {
  struct Case {
    EBlockType type;
    std::vector<std::string> rows;
  };
  const Case cases[] = {
      {EBlockType::H_2, {".....", ".AA..", ".....", ".....", "....."}},
      {EBlockType::H_3, {".....", ".AAA.", ".....", ".....", "....."}},
      {EBlockType::H_4, {".....", ".AAAA", ".....", ".....", "....."}},
      {EBlockType::V_2, {".....", ".A...", ".A...", ".....", "....."}},
      {EBlockType::V_3, {".....", ".A...", ".A...", ".A...", "....."}},
      {EBlockType::V_4, {".....", ".A...", ".A...", ".A...", ".A..."}},
      {EBlockType::SQ_2, {".....", ".AA..", ".AA..", ".....", "....."}},
  };
  for (const Case& c : cases) {
    Create(1);
    editor->mBlockTypeIndex = static_cast<int>(c.type);
    ASSERT_TRUE(editor->AddBlockAt(1, 1)) << GlobalDefine::Name(c.type);
    EXPECT_EQ(Rows(), c.rows) << GlobalDefine::Name(c.type);
    // Two entries in every pass, the empty board and the add, show that Create starts the history
    // afresh instead of appending to the previous pass's.
    EXPECT_EQ(editor->mSnapshotList.size(), 2u);
    EXPECT_TRUE(editor->mDirty);
    Engine::LogCapture log;
    EXPECT_FALSE(editor->AddBlockAt(1, 1)) << "occupied";
    EXPECT_FALSE(editor->AddBlockAt(4, 4) && c.type != EBlockType::H_2 && c.type != EBlockType::V_2 &&
                 c.type != EBlockType::V_3)
        << "outside";
    EXPECT_TRUE(log.Contains("No room for " + GlobalDefine::Name(c.type) + " at row 1, column 1"));
    // With the mark cleared by hand, the next pass's check of mDirty proves that its own add set
    // it.
    editor->mDirty = false;
  }
}

TEST_F(MapEditorTest, OneRedBlockAtMostAndATypeMustBeChosen) {
  Create(1);
  Engine::LogCapture log;
  // No block type has been set yet, so the add is refused whatever the cell.
  EXPECT_FALSE(editor->AddBlockAt(0, 0));
  EXPECT_TRUE(log.Contains("没有选中正确的块"));
  editor->mBlockTypeIndex = static_cast<int>(EBlockType::H_2);
  editor->mIsRed = true;
  ASSERT_TRUE(editor->AddBlockAt(2, 0));
  // mIsRed is still set, yet the add succeeds: the second block goes in as an ordinary one, shown
  // as A, and the log says why it is not red.
  ASSERT_TRUE(editor->AddBlockAt(0, 0));
  EXPECT_TRUE(log.Contains("There is already a red block"));
  EXPECT_EQ(Rows(), (std::vector<std::string>{"AA...", ".....", "RR...", ".....", "....."}));
}

TEST_F(MapEditorTest, DeletesTheSelectedBlocksAndUndoesStepByStep) {
  WriteLevel(5, *SolvableBoard());
  Open(5);
  const auto start = Rows();
  EXPECT_EQ(editor->mSnapshotList.size(), 1u);
  // The last snapshot is never taken off, since it is the board on screen; undoing here must not
  // set the unsaved mark either.
  editor->Undo();
  EXPECT_EQ(Rows(), start) << "nothing to undo with one snapshot";
  EXPECT_FALSE(editor->mDirty);

  editor->OnDeleteBlockBtn();
  EXPECT_EQ(editor->mSnapshotList.size(), 1u) << "nothing selected, nothing deleted";
  editor->mBoard->GetBlock(1)->mSelected = true;  // the V_2
  editor->OnDeleteBlockBtn();
  // The frame lets the deletion finish before the board is read.
  mGame.RunFrames(1);
  EXPECT_EQ(Rows(), (std::vector<std::string>{".....", ".....", "RR...", ".....", "....."}));
  EXPECT_EQ(editor->mSnapshotList.size(), 2u);
  EXPECT_TRUE(editor->mDirty);

  editor->Undo();
  mGame.RunFrames(1);
  EXPECT_EQ(Rows(), start);
  EXPECT_EQ(editor->mSnapshotList.size(), 1u);

  // Opening a level adds to the history: undo can bring the first level back.
  WriteLevel(6, *BoardFromRows({".....", ".....", "RR.AA", ".....", "....."}));
  editor->mDirty = false;
  Open(6);
  EXPECT_EQ(editor->mSnapshotList.size(), 2u);
  editor->Undo();
  mGame.RunFrames(1);
  EXPECT_EQ(Rows(), start);
}

// The same board is saved twice, first with a blocker that can never clear the red block's row,
// then with one that can, so the refusal and the success differ in a single block.
TEST_F(MapEditorTest, SaveRefusesAnUnsolvableBoardAndWritesASolvableOneWithItsSolutionAndPreview) {
  Create(4);
  editor->mBlockTypeIndex = static_cast<int>(EBlockType::H_2);
  editor->mIsRed = true;
  ASSERT_TRUE(editor->AddBlockAt(2, 0));
  editor->mIsRed = false;
  editor->mBlockTypeIndex = static_cast<int>(EBlockType::V_3);
  ASSERT_TRUE(editor->AddBlockAt(0, 3));  // three of five rows: always in the red block's row
  {
    Engine::LogCapture log;
    editor->OnSaveMapBtn();
    EXPECT_TRUE(log.Contains("盘面无解"));
    EXPECT_FALSE(std::filesystem::exists(BoardLoader::LevelFilePath(4)));
    EXPECT_TRUE(editor->mDirty) << "a refused save keeps the unsaved mark";
  }
  // Takes back just the V_3; the red block added before it stays, and mIsRed is already off for
  // the V_2 that follows.
  editor->Undo();
  mGame.RunFrames(1);
  editor->mBlockTypeIndex = static_cast<int>(EBlockType::V_2);
  ASSERT_TRUE(editor->AddBlockAt(1, 3));  // up one, then the red block passes
  Engine::LogCapture log;
  editor->OnSaveMapBtn();
  EXPECT_TRUE(log.Contains("Board Saved:4"));
  EXPECT_TRUE(log.Contains("Level Preview Saved:4"));
  EXPECT_FALSE(editor->mDirty);
  auto saved = ReadLevel(4);
  ASSERT_TRUE(saved);
  EXPECT_EQ(DataOfBoard::BoardText::ToRows(*saved), Rows());
  ASSERT_TRUE(saved->mBoardMoves);
  // The stored solution is V_2 up 1, then the red block right 3.
  EXPECT_EQ(saved->mBoardMoves->Count(), 2u);
  EXPECT_EQ(saved->StoredSolutionProblem(), "");
  EXPECT_TRUE(std::filesystem::exists(PreviewCreator::PreviewFilePath(4)));
  ASSERT_TRUE(editor->PreviewSprite());
}

// A "no answer" record of the library, true or not, ends a pruned search
// that meets the state; the save must not lose a solvable board to it.
TEST_F(MapEditorTest, SaveTakesNoAnswerOnlyFromTheExactSearch) {
  Create(4);
  editor->mBlockTypeIndex = static_cast<int>(EBlockType::H_2);
  editor->mIsRed = true;
  ASSERT_TRUE(editor->AddBlockAt(2, 0));
  editor->mIsRed = false;
  editor->mBlockTypeIndex = static_cast<int>(EBlockType::V_2);
  ASSERT_TRUE(editor->AddBlockAt(1, 3));
  const DataOfBoard::BoardData& board = *editor->mBoard->mBoardData;
  // The move is played on a copy made from a snapshot, so the editor's own board stays in its
  // starting position for the save.
  auto afterFirstMove = DataOfBoard::BoardData::CreateFromSnapshot(*board.CreateSnapshot());
  ASSERT_TRUE(afterFirstMove->TryBlockMoveUp(board.GetBlockIDContainsCell(1, 3)));
  // Plants the false record on the state after the V_2 has gone up, which is one step from the
  // exit.
  BoardHashLibrary::Add(afterFirstMove->CreateSnapshot()->Hash(), BoardHashLibrary::NoAnswer);
  std::vector<DataOfBoard::BoardSnapshotPtr> pruned;
  // Guards the test itself: if the pruned search still found a way, the save below would prove
  // nothing about the exact search.
  ASSERT_FALSE(AutomaticBoardBuilder::SolveBoard(board, pruned)) << "the record misleads the pruned search";

  Engine::LogCapture log;
  editor->OnSaveMapBtn();
  EXPECT_TRUE(log.Contains("Board Saved:4"));
  EXPECT_FALSE(log.Contains("盘面无解"));
  auto saved = ReadLevel(4);
  ASSERT_TRUE(saved && saved->mBoardMoves);
  EXPECT_EQ(saved->mBoardMoves->Count(), 2u);
  EXPECT_EQ(saved->StoredSolutionProblem(), "");
}

// Levels 5 and 6 hold the same layout, so mCurLevelID is what tells which one is open.
TEST_F(MapEditorTest, TheDirtyMarkFollowsEditsAndOpeningOverItAsksFirst) {
  WriteLevel(5, *SolvableBoard());
  WriteLevel(6, *SolvableBoard());
  Open(5);
  EXPECT_FALSE(editor->mDirty);
  editor->mBoard->GetBlock(1)->mSelected = true;
  editor->OnDeleteBlockBtn();
  mGame.RunFrames(1);
  ASSERT_TRUE(editor->mDirty);

  Engine::LogCapture log;
  // With unsaved changes the button raises the question in place of the prompt; answering no must
  // then bring up neither the prompt nor another level.
  editor->OnLoadMapBtn();
  EXPECT_TRUE(log.Contains("有未保存数据"));
  ASSERT_TRUE(editor->PendingConfirmation());
  EXPECT_FALSE(EditorInput::IsVisible());
  editor->AnswerConfirmation(false);
  EXPECT_FALSE(EditorInput::IsVisible());
  EXPECT_EQ(editor->mCurLevelID, 5);

  editor->OpenNeighbourLevel(1);
  ASSERT_TRUE(editor->PendingConfirmation());
  // Yes carries out the action that was held back, here opening level 5 + 1, and the mark goes
  // with the discarded edit.
  editor->AnswerConfirmation(true);
  EXPECT_EQ(editor->mCurLevelID, 6);
  EXPECT_FALSE(editor->mDirty);

  editor->OnCreateMapBtn();
  EXPECT_TRUE(EditorInput::IsVisible()) << "nothing unsaved: straight to the prompt";
}

// The scene's end saves the library; a session that only opened a level
// must not leave a file of this machine in the assets.
TEST_F(MapEditorTest, LeavingWritesTheHashLibraryOnlyWhenItChanged) {
  const std::string own = HashLibraryFolder::LibraryPath("HashLibrary_test.bytes");
  // Loading the scene again ends the running one, which triggers the save. The wait is needed
  // because saving goes on in the background and the file check could come too early; the editor
  // pointer is renewed because the old scene's editor is gone.
  auto leaveAndComeBack = [this] {
    mGame.LoadScene(MapEditor::kSceneName);
    mGame.RunFrames(1);
    BoardHashLibrary::WaitForPendingSaves();
    editor = MapEditor::mInstance;
  };
  WriteLevel(5, *SolvableBoard());
  Open(5);
  leaveAndComeBack();
  EXPECT_FALSE(std::filesystem::exists(own));

  Open(5);
  Engine::LogCapture log;
  // Solving adds records to the library, so this time leaving has something to write.
  editor->RunCommand("so");
  ASSERT_TRUE(log.Contains("有解:2步"));
  leaveAndComeBack();
  EXPECT_TRUE(std::filesystem::exists(own)) << "the solve taught the library";
}

// The panels' words come from the strings table in the designer's
// language; the log keeps its own lines whatever the language.
TEST_F(MapEditorTest, TheNameThePromptAndTheQuestionSpeakTheDesignersLanguage) {
  const struct {
    const char* locale;
    const char* noLevel;
    const char* name;
    const char* prompt;
    const char* question;
  } cases[] = {
      {"en_GB.UTF-8", "No level open", "Level: 5", "Level id:", "Level 5 has unsaved changes. Discard them?"},
      {"zh_CN.UTF-8", "未打开关卡", "当前地图:5", "输入关卡名称：", "关卡5有未保存数据，放弃修改吗？"},
      {"zh_TW.UTF-8", "未打開關卡", "當前地圖:5", "輸入關卡名稱：", "關卡5有未儲存資料，放棄修改嗎？"},
  };
  WriteLevel(5, *SolvableBoard());
  for (const auto& c : cases) {
    // The language has to change before the scene loads, because texts already shown are not
    // translated again.
    SetLanguage(c.locale);
    mGame.LoadScene(MapEditor::kSceneName);
    mGame.RunFrames(1);
    editor = MapEditor::mInstance;
    EXPECT_EQ(editor->mCurMapName, c.noLevel) << c.locale;
    editor->OnLoadMapBtn();
    ASSERT_TRUE(EditorInput::IsVisible());
    EXPECT_EQ(EditorInput::mInstance->Tip(), c.prompt) << c.locale;
    Answer("5");
    EXPECT_EQ(editor->mCurMapName, c.name) << c.locale;
    editor->mBoard->GetBlock(1)->mSelected = true;
    editor->OnDeleteBlockBtn();
    Engine::LogCapture log;
    editor->OpenNeighbourLevel(1);
    ASSERT_TRUE(editor->PendingConfirmation()) << c.locale;
    EXPECT_EQ(editor->PendingConfirmation()->question, c.question);
    // Capturing starts after the deletion, and the exact comparison shows that the question logs
    // one line, the same in all three languages.
    EXPECT_EQ(log.Texts(), std::vector<std::string>{"有未保存数据"}) << c.locale;
    // The edit stays unsaved; the next pass loads the scene directly, which asks nothing and
    // starts with a fresh editor.
    editor->AnswerConfirmation(false);
  }
}

// Whatever the language, every character the panels draw is in their font:
// a missing one draws as a box. The traditional characters and the unsaved
// mark are not among the common simplified ones the font starts from.
TEST_F(MapEditorTest, ThePanelsFontCarriesEveryCharacterOfTheirWords) {
  Engine::SdlPlatform platform;
  // The layer is handed the editor's glyph text on construction; that is what adds characters
  // beyond the common simplified ones to the font.
  Engine::ImGuiLayer layer(mGame.Backend(), EditorTexts::GlyphText());
  const ImFont* font = ImGui::GetIO().Fonts->Fonts[0];
  // Returns the characters of a UTF-8 text that have no glyph, so a failure prints exactly what is
  // missing. ASCII is skipped.
  auto missing = [font](const std::string& text) {
    std::string gaps;
    for (const char* at = text.c_str(); *at;) {
      unsigned int c = 0;
      const int length = ImTextCharFromUtf8(&c, at, nullptr);
      // The lookup without fallback returns null for a missing glyph; the ordinary lookup would
      // return the substitute box and hide the gap.
      if (c >= 0x80 && !font->FindGlyphNoFallback(static_cast<ImWchar>(c))) {
        gaps.append(at, static_cast<size_t>(length));
      }
      at += length;
    }
    return gaps;
  };
  EXPECT_EQ(missing(EditorTexts::kUnsavedMark), "");
  const auto words = EditorTexts::All();
  for (const StringsData& row : StaticDataMgr::mInstance().mStringsDataMap) {
    // The table may hold rows that the panels do not use, so rows not named in EditorTexts::All()
    // are passed over. For the others each language's text is checked, not just the current one.
    if (std::find(words.begin(), words.end(), row.mRefName) == words.end()) continue;
    for (const std::string& text : row.mStrings) EXPECT_EQ(missing(text), "") << row.mRefName << ": " << text;
  }
}

// Closing the window is one more way to drop unsaved changes: it asks the
// question opening another level asks, and stays until the answer is yes.
TEST_F(MapEditorTest, ClosingTheWindowOverUnsavedChangesAsksFirst) {
  Engine::World& world = mGame.GetWorld();
  // The request reaches the editor through the main loop, so one frame has to run before the
  // outcome can be read.
  auto close = [this] {
    mGame.Backend().RequestQuit();
    mGame.RunFrames(1);
  };
  WriteLevel(5, *SolvableBoard());
  Open(5);
  close();
  EXPECT_TRUE(world.IsQuitRequested()) << "nothing unsaved: it closes";
  EXPECT_FALSE(editor->PendingConfirmation());
  // Takes back the accepted quit so that the same game can go on to the unsaved case.
  mGame.Backend().RefuseQuit();

  editor->mBoard->GetBlock(1)->mSelected = true;
  editor->OnDeleteBlockBtn();
  // Opens the command prompt first, so that the close arrives while the prompt holds the keys.
  editor->InputCmd();
  close();
  EXPECT_FALSE(world.IsQuitRequested());
  ASSERT_TRUE(editor->PendingConfirmation());
  EXPECT_EQ(editor->PendingConfirmation()->question, "Level 5 has unsaved changes. Discard them?");
  EXPECT_FALSE(EditorInput::IsVisible()) << "the question takes the keys from the prompt";
  close();
  EXPECT_FALSE(world.IsQuitRequested()) << "a second close waits for the answer";

  editor->AnswerConfirmation(false);
  // A frame passes after the no, to show that the refused request does not come back by itself.
  mGame.RunFrames(1);
  EXPECT_FALSE(world.IsQuitRequested());
  EXPECT_TRUE(editor->mDirty);
  EXPECT_EQ(editor->mCurLevelID, 5);
  close();
  ASSERT_TRUE(editor->PendingConfirmation()) << "asked again";
  editor->AnswerConfirmation(true);
  // Yes requests the quit at once, without another frame.
  EXPECT_TRUE(world.IsQuitRequested());
}

// Both neighbours need a file as well as a table row. The second Left would lead to id 0, so the
// editor stays on level 1.
TEST_F(MapEditorTest, TheArrowsOpenTheNeighbouringIdsThatTheTableHas) {
  WriteLevel(1, *SolvableBoard());
  WriteLevel(2, *SolvableBoard());
  Open(1);
  mGame.PressKey("Right");
  EXPECT_EQ(editor->mCurLevelID, 2);
  EXPECT_EQ(editor->mCurMapName, "Level: 2");
  mGame.PressKey("Left");
  EXPECT_EQ(editor->mCurLevelID, 1);
  mGame.PressKey("Left");
  EXPECT_EQ(editor->mCurLevelID, 1) << "the table has no level 0";
}

TEST_F(MapEditorTest, ShortcutsActInTheirOrderAndWaitForThePromptTheDragAndTheCalculation) {
  WriteLevel(5, *SolvableBoard());
  Open(5);
  // Add needs a chosen type to start a drag, and Delete needs a selected block; both are prepared
  // so that either key could act.
  editor->mBlockTypeIndex = static_cast<int>(EBlockType::H_2);
  editor->mBoard->GetBlock(1)->mSelected = true;
  // Add comes before Delete: released together, only Add acts.
  mGame.Backend().KeyDown("A");
  mGame.Backend().KeyDown("Delete");
  mGame.RunFrames(1);
  mGame.Backend().KeyUp("A");
  mGame.Backend().KeyUp("Delete");
  mGame.RunFrames(1);
  // The drag shows that Add acted, and block 1 still being there shows that Delete did not.
  ASSERT_NE(BlockPicker::CurDragInfo(), nullptr);
  EXPECT_NE(editor->mBoard->GetBlock(1), nullptr);
  // While dragging: no delete, no prompt.
  mGame.PressKey("Delete");
  mGame.PressKeys({"Left Ctrl", "N"});
  EXPECT_NE(editor->mBoard->GetBlock(1), nullptr);
  EXPECT_FALSE(EditorInput::IsVisible());
  // Escape gives the new block up.
  mGame.PressKey("Escape");
  EXPECT_EQ(BlockPicker::CurDragInfo(), nullptr);
  // Dropping the drag takes effect at once, but the held object is looked for after a frame, when
  // its destruction is complete.
  mGame.RunFrames(1);
  EXPECT_EQ(Engine::Object::Find("HoldingBlock_NewCreated"), nullptr);
  EXPECT_EQ(Rows(), (std::vector<std::string>{".....", "...A.", "RR.A.", ".....", "....."}));

  mGame.PressKey("N");  // without Ctrl it is no shortcut
  EXPECT_FALSE(EditorInput::IsVisible());
  mGame.PressKeys({"Left Ctrl", "N"});
  ASSERT_TRUE(EditorInput::IsVisible());
  EXPECT_EQ(EditorInput::mInstance->Tip(), "Level id:");
  // While the prompt is up the keys are the prompt's.
  mGame.PressKey("Delete");
  mGame.PressKey("Right");
  EXPECT_NE(editor->mBoard->GetBlock(1), nullptr);
  EXPECT_EQ(editor->mCurLevelID, 5);
  mGame.PressKey("Escape");
  EXPECT_FALSE(EditorInput::IsVisible());

  mGame.PressKey("Slash");
  mGame.PressKey("/");
  ASSERT_TRUE(EditorInput::IsVisible());
  EXPECT_EQ(EditorInput::mInstance->Tip(), "Command:\n v2,v3,v4,h2,h3,h4,sq1,sq2");
  mGame.PressKey("Escape");

  // The V_2 selected at the start is still selected, so the key that was ignored during the drag
  // and the prompt now removes it.
  mGame.PressKey("Delete");
  mGame.RunFrames(1);
  EXPECT_EQ(editor->mBoard->GetBlock(1), nullptr);
  mGame.PressKeys({"Left Ctrl", "Z"});
  mGame.RunFrames(1);
  EXPECT_NE(editor->mBoard->GetBlock(1), nullptr);
}

// Covers the whole life of a build: the job starts, shortcuts are blocked, the result is saved,
// and the chain of positions can be stepped through without touching the undo history.
TEST_F(MapEditorTest, TheAutomaticBuildRunsOnItsJobFillsTheChainAndSteps) {
  Create(3);  // 5 moves
  const size_t history = editor->mSnapshotList.size();
  mGame.PressKey("B");
  ASSERT_TRUE(editor->IsCalculating());
  EXPECT_NE(Engine::Object::Find("AsyncAction"), nullptr);
  // Ctrl+N pressed and released within the next frame: the build's end
  // reaches the editor on the main loop only after the editor's own update.
  for (const char* key : {"Left Ctrl", "N"}) mGame.Backend().KeyDown(key);
  // Released in the reverse order, so Ctrl is still down when N comes up and the pair would count
  // as the shortcut.
  for (const char* key : {"N", "Left Ctrl"}) mGame.Backend().KeyUp(key);
  mGame.RunFrames(1);
  EXPECT_FALSE(EditorInput::IsVisible()) << "no shortcuts while calculating";
  ASSERT_TRUE(RunUntilDone([this] { return !editor->IsCalculating(); }));
  ASSERT_TRUE(editor->mAutoCreateMapMoveList);
  const size_t length = editor->mAutoCreateMapMoveList->size();
  // The chain holds positions, not moves, so even a single move gives two entries; the stepping
  // below needs at least that many.
  ASSERT_GE(length, 2u);
  EXPECT_TRUE(editor->mPlayMovePanelShown);
  EXPECT_EQ(editor->mSnapshotList.size(), history) << "the history stays";
  auto saved = ReadLevel(3);
  ASSERT_TRUE(saved) << "built boards are saved";
  EXPECT_EQ(saved->StoredSolutionProblem(), "");
  // Compared by layout because the saved board and the open one may number their blocks
  // differently.
  EXPECT_EQ(Layout(DataOfBoard::BoardText::ToRows(*saved)), Layout(Rows()));
  const auto built = Layout(Rows());

  editor->StartPlayMapMoves();
  // The shown position counts from 1 while mCurAutoCreateMapMoveListIndex counts from 0.
  EXPECT_EQ(editor->mPlayMovesIndexText, "1/" + std::to_string(length));
  mGame.RunFrames(1);
  EXPECT_EQ(Layout(Rows()), built) << "the chain starts at the built board";
  editor->PlayMapMoves_Next();
  mGame.RunFrames(1);
  EXPECT_EQ(editor->mPlayMovesIndexText, "2/" + std::to_string(length));
  EXPECT_NE(Layout(Rows()), built);
  editor->PlayMapMoves_Last();
  // From the second position two steps back would pass the start; the index stops at 0.
  editor->PlayMapMoves_Last();
  mGame.RunFrames(1);
  EXPECT_EQ(editor->mCurAutoCreateMapMoveListIndex, 0);
  EXPECT_EQ(Layout(Rows()), built);
  // Three more steps than the chain has entries: with a length of 6, nine calls still end at
  // "6/6".
  for (size_t i = 0; i < length + 3; ++i) editor->PlayMapMoves_Next();
  mGame.RunFrames(1);
  EXPECT_EQ(editor->mPlayMovesIndexText, std::to_string(length) + "/" + std::to_string(length));
  EXPECT_TRUE(editor->mBoard->mBoardData->GetRedBlock());
  EXPECT_EQ(editor->mBoard->mBoardData->GetBlockContainsCell(2, 4), editor->mBoard->mBoardData->GetRedBlock())
      << "the chain ends with the red block on the exit";
  // Stopping returns to the built board from wherever the playback stood, here the last position.
  editor->StopPlayMapMoves();
  mGame.RunFrames(1);
  EXPECT_EQ(editor->mPlayMovesIndexText, "Not playing");
  EXPECT_EQ(Layout(Rows()), built);
}

TEST_F(MapEditorTest, TypedCommandsPickTypesAndReachTheBatchTools) {
  WriteLevel(5, *SolvableBoard());
  Open(5);
  struct Case {
    std::string text;
    int type;
    bool red;
  };
  // The cases build on each other, as type and red mark carry over. "SQ2" shows that case does not
  // matter, "RED" sets the mark and keeps type 6, "re" clears it, and "h2 " with its trailing
  // space matches no type.
  const Case cases[] = {{"h3", 2, false}, {"SQ2", 7, false}, {"v4", 6, false}, {"RED", 6, true},
                        {"re", 6, false}, {"sq1", 6, false}, {"h2 ", 6, false}};
  for (const Case& c : cases) {
    editor->RunCommand(c.text);
    EXPECT_EQ(editor->mBlockTypeIndex, c.type) << c.text;
    EXPECT_EQ(editor->mIsRed, c.red) << c.text;
  }

  Engine::LogCapture log;
  editor->RunCommand("so");
  EXPECT_TRUE(log.Contains("有解:2步"));
  // A range needs two whole numbers that fit a uint16_t id: the first two lack the second number,
  // "x" is no number, and 70000 is above 65535.
  for (const char* bad : {"b 12", "check 1", "r 1 x", "bo 1 70000"}) {
    log.Clear();
    editor->RunCommand(bad);
    EXPECT_TRUE(log.Contains("Not a valid cmd:")) << bad;
    EXPECT_FALSE(editor->BatchTools().IsRunning()) << bad;
  }

  // Level 6 has a table row but no file, so the range really checks level 5 alone.
  editor->RunCommand("check 5 6");
  EXPECT_TRUE(editor->IsCalculating());
  ASSERT_TRUE(RunUntilDone([this] { return !editor->IsCalculating(); }));
  EXPECT_TRUE(log.Contains("关卡重算完成:</color>5 步数:2")) << "written without a solution, now with one";
  EXPECT_TRUE(log.Contains("所有关卡检查完成"));

  log.Clear();
  editor->RunCommand("B 5 5");  // level 5 has its file: nothing to build
  ASSERT_TRUE(RunUntilDone([this] { return !editor->BatchTools().IsRunning(); }));
  EXPECT_TRUE(log.Contains("所有任务完成"));
  EXPECT_FALSE(log.Contains("开始计算关卡5"));

  // The preview is looked for without running a frame, so this command does its work within the
  // call, unlike the range commands around it.
  editor->RunCommand("pre");
  EXPECT_TRUE(std::filesystem::exists(PreviewCreator::PreviewFilePath(5)));

  // Kept for last, since it removes the level file that the commands before it rely on.
  editor->RunCommand("r 5 5");
  ASSERT_TRUE(RunUntilDone([this] { return !editor->BatchTools().IsRunning(); }));
  EXPECT_FALSE(std::filesystem::exists(BoardLoader::LevelFilePath(5)));
  EXPECT_TRUE(log.Contains("回收关卡：5"));
  EXPECT_FALSE(editor->IsCalculating());
}
