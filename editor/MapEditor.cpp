/*
 * Drives one open level at a time from prompt to saved file. The button and shortcut handlers
 * change the board in the view; an add, delete or put-down then goes through BoardChanged, which
 * extends the undo history, sets mDirty and redraws the preview. Saving solves the board first and
 * writes nothing without a solution. OnUpdate polls the batch tools, switches the block picker,
 * and handles the close question and the keys, in that order. The automatic build and the batch
 * tools share mCalculating, which blocks shortcuts and picker while either holds it.
 */
#include "editor/MapEditor.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <sstream>

#include "data/catalogue/Category.h"
#include "data/catalogue/LevelCategoryPackMgr.h"
#include "data/tables/StaticDataMgr.h"
#include "editor/EditorInput.h"
#include "editor/EditorKeyBindings.h"
#include "editor/EditorTexts.h"
#include "engine/core/Backend.h"
#include "engine/core/Input.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "game/boardview/BlockDragInfo.h"
#include "game/boardview/BlockPicker.h"
#include "game/boardview/Board.h"
#include "game/boardview/BoardLoader.h"
#include "menu/previews/PreviewCreator.h"
#include "services/events/AsyncAction.h"
#include "services/helpers/H.h"
#include "services/progress/GlobalData.h"
#include "solver/search/AutomaticBoardBuilder.h"
#include "solver/search/BoardHashLibrary.h"

using DataOfBoard::BoardData;
using DataOfBoard::BoardSnapshotPtr;
using Engine::Log;

// Set in OnCreated and cleared in OnDestroyed, so it is null outside the editor's lifetime.
MapEditor* MapEditor::mInstance = nullptr;

// What the automatic build's worker hands back to the main loop.
struct AutoBuildResult {
  // The build's positions from start to solution, one snapshot per step; playback walks through
  // them.
  std::vector<BoardSnapshotPtr> chain;
  // Null means the build produced no board, and AutoBuildFinished then leaves the open one alone.
  std::unique_ptr<BoardData> board;
};

namespace {

// The lambda takes unsigned char because tolower is undefined for negative values, which the bytes
// of Chinese text would be where char is signed.
std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// Splits at whitespace; runs of spaces give no empty words, so "b  10 20" still yields three.
std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// The second and third words as level ids; the failure's text otherwise.
bool TwoIDs(const std::vector<std::string>& words, uint16_t& first, uint16_t& last, std::string& failure) {
  // Word 0 is the command itself. Words after the third are ignored.
  if (words.size() < 3) {
    failure = "needs two level ids";
    return false;
  }
  for (int i = 1; i <= 2; ++i) {
    const std::string& word = words[static_cast<size_t>(i)];
    unsigned value = 0;
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The end check refuses trailing characters, such as "12x", and the range check refuses 65536,
    // which the cast below would turn into 0.
    if (ec != std::errc() || end != word.data() + word.size() || value > 65535) {
      failure = "'" + word + "' is not a level id from 0 to 65535";
      return false;
    }
    (i == 1 ? first : last) = static_cast<uint16_t>(value);
  }
  return true;
}

// Null when the level table has no such id; callers test for it before opening or creating
// anything.
const LevelData* LevelRecord(uint16_t id) { return StaticDataMgr::mInstance().mLevelDataMap.Find(id); }

}  // namespace

// The batch tools are made here because PollBatchTools uses them without a null test from the
// first update on. hardware_concurrency may return 0 when the count is unknown, hence the lower
// bound of 2.
void MapEditor::OnCreated() {
  mInstance = this;
  mBatchTools = std::make_unique<BatchLevelTools>(std::max(2u, std::thread::hardware_concurrency()));
}

void MapEditor::OnStart() {
  GlobalData::sIsEditorMode = true;
  // The tables as they are on disk now (the catalogue points into them).
  LevelCategoryPackMgr::Clear();
  // The tables go only after the catalogue is cleared and are loaded before it is rebuilt; another
  // order would leave the catalogue pointing at dropped records.
  StaticDataMgr::mInstance().Clear();
  StaticDataMgr::mInstance().LoadData();
  LevelCategoryPackMgr::Load();
  mCurMapName = EditorTexts::Get(EditorTexts::kNoLevel);
  mPlayMovesIndexText = EditorTexts::Get(EditorTexts::kNotPlaying);
  mBlockTypeIndex = 0;
  mPlayMovePanelShown = false;
  BlockPicker::Init([this](BlockDragInfo& info, uint8_t row, uint8_t col) { OnDrageBlockPutDown(info, row, col); });
  // Also resets the builder's static flag, which could still hold the value of an earlier editor
  // session.
  OnDetailLogToggle(false);
  BoardHashLibrary::Load();
  if (m_PreviewCreator) m_PreviewCreator->CreateScaledBlockTextures();
}

// The batch tools stop before the hash library is written. The instance pointer is cleared only if
// it is still this editor, so a newer one's registration survives.
void MapEditor::OnDestroyed() {
  if (mBatchTools) mBatchTools->Stop();
  BoardHashLibrary::Save();
  GlobalData::sIsEditorMode = false;
  if (mInstance == this) mInstance = nullptr;
}

bool MapEditor::ShortcutsBlocked() const {
  return EditorInput::IsVisible() || mPendingConfirmation || BlockPicker::CurDragInfo() || IsCalculating();
}

// The batch poll comes first so that a calculation that just ended frees the picker and the
// shortcuts in the same frame. The close question comes before the shortcuts so that a key
// released in that frame cannot act beneath it.
void MapEditor::OnUpdate() {
  PollBatchTools();
  const bool overPanels = m_PointerOverPanels && m_PointerOverPanels();
  // ShortcutsBlocked is not used here because it is also true during a drag, and a drag alone must
  // not switch the picker off.
  BlockPicker::SetEnabled(!EditorInput::IsVisible() && !mPendingConfirmation && !overPanels && !IsCalculating());
  AskBeforeClosing();
  CancelNewBlockOnEscape();
  HandleShortcuts();
}

void MapEditor::AskBeforeClosing() {
  Engine::World* world = Engine::World::Current();
  Engine::Backend& backend = world->GetBackend();
  if (!backend.IsQuitRequested() || !mDirty) return;
  backend.RefuseQuit();
  // A second close while the question is up waits for its answer.
  if (mPendingConfirmation && mPendingConfirmation->closing) return;
  // The question takes the keys; a prompt under it would answer too.
  EditorInput::Hide();
  // mDirty is true here, so this stores the action and puts up the question instead of quitting at
  // once. It replaces another question that was waiting, whose action is then dropped.
  UnlessDirty([world] { world->RequestQuit(); });
  if (mPendingConfirmation) mPendingConfirmation->closing = true;
}

// Only a block fresh from the type list is taken away; a drag that began on a block of the board
// has mFromBlock set and is left alone. The new block was not yet put down, so no snapshot or
// dirty mark is needed.
void MapEditor::CancelNewBlockOnEscape() {
  BlockDragInfo* drag = BlockPicker::CurDragInfo();
  if (!drag || drag->mFromBlock || EditorInput::IsVisible() || !Engine::Input::Current().IsKeyUp("Escape")) return;
  drag->PutBack();
  BlockPicker::SetCurDragInfo(nullptr);
}

void MapEditor::PollBatchTools() {
  if (mBatchTools->IsRunning()) {
    // The clock advances only while the tools run, so it counts their running time and not the
    // editor's.
    mBatchClock += Engine::Time::DeltaTime();
    mBatchTools->Update(mBatchClock);
  }
  // A batch build or check holds the calculation from its start to its end.
  if (mBatchCalculating && !mBatchTools->IsCalculating()) {
    mBatchCalculating = false;
    mCalculating = false;
  }
}

// At most one shortcut acts per frame, the first match in this order. The arrow keys are fixed,
// while the others go through the key bindings.
void MapEditor::HandleShortcuts() {
  if (ShortcutsBlocked()) return;
  const Engine::Input& input = Engine::Input::Current();
  if (EditorKeyBindings::GetButtonUp("Add")) {
    OnAddBlockBtn();
  } else if (EditorKeyBindings::GetButtonUp("Delete")) {
    OnDeleteBlockBtn();
  } else if (EditorKeyBindings::GetButtonUp("New")) {
    OnCreateMapBtn();
  } else if (EditorKeyBindings::GetButtonUp("Save")) {
    OnSaveMapBtn();
    BoardHashLibrary::Save();
  } else if (EditorKeyBindings::GetButtonUp("Open")) {
    OnLoadMapBtn();
  } else if (EditorKeyBindings::GetButtonUp("InputCmd")) {
    InputCmd();
  } else if (EditorKeyBindings::GetButtonUp("Undo")) {
    Undo();
  } else if (EditorKeyBindings::GetButtonUp("Build")) {
    OnAutoBuildMap();
  } else if (input.IsKeyUp("Left")) {
    OpenNeighbourLevel(-1);
  } else if (input.IsKeyUp("Right")) {
    OpenNeighbourLevel(1);
  }
}

void MapEditor::AnswerConfirmation(bool yes) {
  if (!mPendingConfirmation) return;
  // The callback is moved out and the question cleared before it runs, so the action finds no
  // question pending and may put up a new one without it being wiped afterwards.
  auto onYes = std::move(mPendingConfirmation->onYes);
  mPendingConfirmation.reset();
  if (yes && onYes) onYes();
}

// With unsaved changes the action is kept until AnswerConfirmation, possibly many frames later, so
// whatever it captures must still be valid then. Answering no discards it.
void MapEditor::UnlessDirty(std::function<void()> action) {
  if (!mDirty) {
    action();
    return;
  }
  Log::Warning(kUnsavedText);
  mPendingConfirmation = Confirmation{EditorTexts::DiscardQuestion(mCurLevelID), std::move(action)};
}

// An empty text returns before the open level's id is touched.
std::optional<uint16_t> MapEditor::ReadLevelIDText(const std::string& text) {
  if (text.empty()) {
    Log::Error("Name can't be null");
    return std::nullopt;
  }
  // The id goes straight into the open level's: a failed parse leaves 0.
  const std::optional<uint16_t> id = ParseLevelID(text);
  mCurLevelID = id.value_or(0);
  if (!id) Log::Error("Map name must be equal with map id. Number only");
  return id;
}

// The whole text must be a plain decimal number: "25" gives 25, while "25a", " 25", "-1" and
// "70000" give nothing.
std::optional<uint16_t> MapEditor::ParseLevelID(const std::string& text) {
  unsigned value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || value > 65535) return std::nullopt;
  return static_cast<uint16_t>(value);
}

// Two steps: first the answer about unsaved changes, then the prompt. The open board stays until
// the typed id has passed the checks of CreateLevelFromText.
void MapEditor::OnCreateMapBtn() {
  UnlessDirty([this] {
    EditorInput::Show(
        EditorTexts::Get(EditorTexts::kLevelPrompt), [this](const std::string& text) { CreateLevelFromText(text); },
        nullptr);
  });
}

void MapEditor::CreateLevelFromText(const std::string& text) {
  const std::optional<uint16_t> id = ReadLevelIDText(text);
  if (!id) return;
  const LevelData* record = LevelRecord(*id);
  if (!record) {
    Log::Error("No Level id of " + text + " in Level.Xml. Add to Level.Xml first");
    return;
  }
  mCurLevelData = record;
  // Creating never takes over an existing level file; such a level has to be opened instead.
  if (std::filesystem::exists(BoardLoader::LevelFilePath(*id))) {
    Log::Error("Name already exists");
    return;
  }
  CreateEmptyBoard(text, record->mBoardType);
  mCurMapName = EditorTexts::LevelName(*id);
  // A new board is unsaved by nature, but it holds nothing to lose.
  mDirty = false;
}

// The board view belongs to its engine object, so that object is destroyed. Both pointers are
// cleared at once so that neither the editor nor the picker keeps a dead board.
void MapEditor::DestroyBoardView() {
  if (mBoard) Engine::Object::Destroy(mBoard->GetObject());
  mBoard = nullptr;
  BlockPicker::SetBoard(nullptr);
}

void MapEditor::CreateEmptyBoard(const std::string& mapName, GlobalDefine::EBoardType boardType) {
  (void)mapName;
  DestroyBoardView();
  mBoard = Board::CreateBoard(boardType);
  if (!mBoard) return;
  BlockPicker::SetBoard(mBoard);
  if (m_BoardCreatePosition) mBoard->GetObject()->SetPosition(m_BoardCreatePosition->GetPosition());
  // The board is square and its side is the enum's value plus 5, so a board type of value 1 gives
  // 6 by 6.
  const auto size = static_cast<uint8_t>(static_cast<int>(boardType) + 5);
  mBoard->LoadBoardData(std::make_unique<BoardData>(size, size), false);
  // The history restarts with the empty board as its first entry, which Undo never removes, so
  // undoing cannot lead back into the level edited before.
  mSnapshotList.clear();
  AddASnapshot();
  mPreviewSprite.reset();
  if (m_PreviewImage) m_PreviewImage->mSprite = nullptr;
}

void MapEditor::OnLoadMapBtn() {
  UnlessDirty([this] {
    EditorInput::Show(
        EditorTexts::Get(EditorTexts::kLevelPrompt), [this](const std::string& text) { OpenLevelFromText(text); },
        nullptr);
  });
}

void MapEditor::OpenLevelFromText(const std::string& text) {
  const std::optional<uint16_t> id = ReadLevelIDText(text);
  if (!id) return;
  const LevelData* record = LevelRecord(*id);
  if (!record) {
    Log::Error("No map id of " + text + " in Level.Xml. Add to Level.Xml first");
    return;
  }
  // The reverse of the test in CreateLevelFromText: here the file must already be there.
  if (!std::filesystem::exists(BoardLoader::LevelFilePath(*id))) {
    Log::Error("File Not exist:Resources/Levels/" + text + ".bytes");
    return;
  }
  mCurLevelData = record;
  LoadBoardFromFile(*id);
  mCurMapName = EditorTexts::LevelName(*id);
  mDirty = false;
  AddASnapshot();
}

void MapEditor::OpenNeighbourLevel(int delta) {
  // Computed as int so that going left from 0 gives -1 and right from 65535 gives 65536; both are
  // refused instead of wrapping round.
  const int next = static_cast<int>(mCurLevelID) + delta;
  if (next < 0 || next > 65535) return;
  const LevelData* record = LevelRecord(static_cast<uint16_t>(next));
  if (!record) return;
  // The record is looked up before asking, so the designer is not questioned about a level that
  // does not exist. The id and record are captured by value because the answer may come after this
  // call has returned.
  UnlessDirty([this, next, record] {
    mCurLevelData = record;
    mCurLevelID = static_cast<uint16_t>(next);
    LoadBoardFromFile(mCurLevelID);
    mCurMapName = EditorTexts::LevelName(mCurLevelID);
    mDirty = false;
    AddASnapshot();
  });
}

void MapEditor::LoadBoardFromFile(uint16_t levelID) {
  DestroyBoardView();
  mBoard = BoardLoader::LoadBoardFromFile(levelID);
  // Set before RefreshPreview, which finds the level's pack and category by this id.
  mCurLevelID = levelID;
  if (!mBoard) return;
  if (m_BoardCreatePosition) mBoard->GetObject()->SetPosition(m_BoardCreatePosition->GetPosition());
  BlockPicker::SetBoard(mBoard);
  RefreshPreview();
  if (mBoard->mBoardData) mBoard->mBoardData->Log(true);
}

// Must be called after a change, not before: Undo relies on the last entry being the board as it
// stands now.
void MapEditor::AddASnapshot() {
  if (!mBoard || !mBoard->mBoardData) return;
  mSnapshotList.push_back(mBoard->mBoardData->CreateSnapshot());
}

// Shows a fresh board built from the snapshot and touches neither the history nor mDirty, so
// playback can use it as well as Undo.
void MapEditor::ShowSnapshot(const DataOfBoard::BoardSnapshot& snapshot) {
  if (!mBoard) return;
  mBoard->LoadBoardData(BoardData::CreateFromSnapshot(snapshot), false);
}

// The last entry is the present board, so it is dropped and the one before it shown: with A, B, C
// the list becomes A, B and B appears. A single entry has nothing before it, hence the minimum of
// two.
void MapEditor::Undo() {
  if (!mBoard || mSnapshotList.size() < 2) return;
  mSnapshotList.pop_back();
  ShowSnapshot(*mSnapshotList.back());
  mDirty = true;
  RefreshPreview();
}

// The preview is drawn for the category of the pack that holds the level, so a level in no pack
// gets no new one.
void MapEditor::RefreshPreview() {
  if (!mBoard || !mBoard->mBoardData || !m_PreviewCreator) return;
  const Pack* pack = LevelCategoryPackMgr::GetPackContainsLevel(mCurLevelID);
  if (!pack) return;
  mPreviewSprite = m_PreviewCreator->CreateLevelPreview(mBoard->mBoardData.get(), pack->mCategory->mCategoryID);
  if (m_PreviewImage) m_PreviewImage->mSprite = mPreviewSprite;
}

// Index 0 is the "nothing chosen" option, so 1 to 7 are valid. Callers must have checked mBoard,
// which is used here without a test.
std::optional<bool> MapEditor::NewBlockIsRed() const {
  if (mBlockTypeIndex <= 0 || mBlockTypeIndex >= static_cast<int>(kBlockTypeOptions.size())) {
    Log::Error("没有选中正确的块");
    return std::nullopt;
  }
  if (mIsRed && mBoard->GetRedBlock()) {
    Log::Warning("There is already a red block");
    // A second red block is not refused; it is made as an ordinary one, since false here means
    // "not red" and only an empty result means "stop".
    return false;
  }
  return mIsRed;
}

// Only starts a drag. The history and the dirty mark follow when the picker reports the put-down
// to OnDrageBlockPutDown.
void MapEditor::OnAddBlockBtn() {
  if (!mBoard || BlockPicker::CurDragInfo()) return;
  const std::optional<bool> isRed = NewBlockIsRed();
  if (!isRed) return;
  BlockPicker::SetCurDragInfo(BlockDragInfo::StartDragOfNewCreated(static_cast<EBlockType>(mBlockTypeIndex), *isRed));
}

bool MapEditor::AddBlockAt(uint8_t row, uint8_t col) {
  if (!mBoard || BlockPicker::CurDragInfo() || IsCalculating()) return false;
  const std::optional<bool> isRed = NewBlockIsRed();
  if (!isRed) return false;
  // A refused placement leaves before BoardChanged, so it adds no undo step and no dirty mark.
  if (!mBoard->TryAddBlock(static_cast<EBlockType>(mBlockTypeIndex), row, col, *isRed)) {
    Log::Warning("No room for " + std::string(kBlockTypeOptions[static_cast<size_t>(mBlockTypeIndex)]) + " at row " +
                 std::to_string(row) + ", column " + std::to_string(col));
    return false;
  }
  BoardChanged();
  return true;
}

void MapEditor::BoardChanged() {
  AddASnapshot();
  mDirty = true;
  RefreshPreview();
}

void MapEditor::OnDrageBlockPutDown(BlockDragInfo& dragInfo, uint8_t atRow, uint8_t atCol) {
  (void)dragInfo;
  (void)atRow;
  (void)atCol;
  BoardChanged();
}

void MapEditor::OnDeleteBlockBtn() {
  if (!mBoard || BlockPicker::CurDragInfo()) return;
  // A copy of the selection, so deleting blocks cannot disturb the loop. All deletions share one
  // snapshot, and a single Undo brings them all back.
  const std::vector<Block*> selected = mBoard->GetSelectedBlock();
  for (Block* block : selected) mBoard->DeleteBlock(block);
  if (!selected.empty()) BoardChanged();
}

void MapEditor::OnSaveMapBtn() {
  if (!mBoard) return;
  // Only a written file makes the changes safe; a refused save keeps the mark.
  if (SaveBoardToFile(mCurLevelID)) mDirty = false;
}

// Solves, then writes the level, then the preview. The result tells only whether the level was
// written: a folder or picture that cannot be made does not turn it into a failure.
bool MapEditor::SaveBoardToFile(uint16_t levelID) {
  if (!mBoard || !mBoard->mBoardData) return false;
  BoardData& board = *mBoard->mBoardData;
  std::vector<BoardSnapshotPtr> chain;
  if (!SolveForSaving(board, chain)) return false;
  if (!BatchLevelTools::SaveWithSolution(board, levelID, chain)) return false;
  Log::Info("Board Saved:" + std::to_string(levelID));
  // Redrawn first so that the picture written below shows the board just saved.
  RefreshPreview();
  if (mPreviewSprite) {
    std::error_code ignored;
    std::filesystem::create_directories(PreviewCreator::kPreviewFolder, ignored);
    if (H::SaveTextureToPNG(*mPreviewSprite->GetTexture(), PreviewCreator::PreviewFilePath(levelID))) {
      Log::Info("Level Preview Saved:" + std::to_string(levelID));
    }
    if (m_PreviewCreator) m_PreviewCreator->ForgetLevelPreview(levelID);
  }
  board.Log(true);
  return true;
}

// Tries the quick search first and falls back to the exact one. True guarantees a chain that is
// not empty.
bool MapEditor::SolveForSaving(const BoardData& board, std::vector<BoardSnapshotPtr>& chain) {
  if (AutomaticBoardBuilder::SolveBoard(board, chain) && !chain.empty()) return true;
  // The pruned search misses solutions, and it takes the hash library's
  // "no answer" records, some written by runs that merely ran dry, as proof:
  // only the exact search may refuse the designer's board.
  chain.clear();
  const ExactSearchResult exact = AutomaticBoardBuilder::SolveBoardExact(board, chain, ExactSearchLimits{});
  if (exact.mOutcome == EExactOutcome::Solved && !chain.empty()) return true;
  // These two outcomes are reported as unsolvable. The remaining case means the limits ran out,
  // and its message gives the number of moves up to which no solution exists.
  if (exact.mOutcome == EExactOutcome::NoSolution || exact.mOutcome == EExactOutcome::Unsearchable) {
    Log::Error("盘面无解");
  } else {
    Log::Error("盘面在搜索限制内未解出,未保存 (" + std::to_string(exact.mMoves) + "步以内无解)");
  }
  return false;
}

std::vector<MapEditor::EBlockType> MapEditor::GetExcludedTypes(const LevelData& levelData) {
  return BatchLevelTools::GetExcludedTypes(levelData);
}

void MapEditor::OnAutoBuildMap() {
  if (!mBoard || !mCurLevelData || IsCalculating()) return;
  // Playback is ended directly, because StopPlayMapMoves would put the previously built board back
  // into the view.
  mIsPlayingMapMoves = false;
  mPlayMovesIndexText = EditorTexts::Get(EditorTexts::kNotPlaying);
  mCalculating = true;
  // Shared by the worker and the finishing callback, so it lives until both are done with it.
  auto result = std::make_shared<AutoBuildResult>();
  // A copy, so the worker reads neither the level table nor the editor's fields.
  const LevelData record = *mCurLevelData;
  Helper::AsyncAction::Start(
      [result, record] {
        // Clamped before the cast: 300 becomes 255, where a bare cast would give 44. The same
        // number serves as rows and columns.
        const auto size = static_cast<uint8_t>(std::clamp(record.mRow, 0, 255));
        result->board = AutomaticBoardBuilder::BuildABoard(record.mUnlockMoveCnt, size, size, result->chain,
                                                           GetExcludedTypes(record));
      },
      [this, result] { AutoBuildFinished(result); });
}

// Lifts the calculation block whether or not the build succeeded; a failed build hides the
// playback panel and drops the old chain.
void MapEditor::AutoBuildFinished(std::shared_ptr<AutoBuildResult> result) {
  mCalculating = false;
  if (!result->board || !mBoard) {
    mPlayMovePanelShown = false;
    mAutoCreateMapMoveList.reset();
    return;
  }
  mAutoCreateMapMoveList = std::make_shared<const std::vector<BoardSnapshotPtr>>(result->chain);
  result->board->mBoardMoves =
      std::make_shared<DataOfBoard::BoardMoves>(DataOfBoard::BoardMoves::CreateFromSnapshotList(result->chain));
  // The editor keeps its own copy for StopPlayMapMoves to return to. It must be made before the
  // board is moved into the view below, and its moves are assigned separately.
  mAutoCreatedMap = BoardData::CreateFromSnapshot(*result->board->CreateSnapshot());
  mAutoCreatedMap->mBoardMoves = result->board->mBoardMoves;
  mBoard->LoadBoardData(std::move(result->board), false);
  mPlayMovePanelShown = true;
  // Marked first, so the built board stays unsaved if the save is refused.
  mDirty = true;
  if (SaveBoardToFile(mCurLevelID)) mDirty = false;
  BoardHashLibrary::Save();
}

void MapEditor::StartPlayMapMoves() {
  if (mIsPlayingMapMoves || !mAutoCreateMapMoveList || mAutoCreateMapMoveList->empty()) return;
  mIsPlayingMapMoves = true;
  // One before the first step, so that PlayMapMoves_Next shows step 0.
  mCurAutoCreateMapMoveListIndex = -1;
  PlayMapMoves_Next();
}

void MapEditor::PlayMapMoves_Next() {
  if (!mIsPlayingMapMoves || !mAutoCreateMapMoveList) return;
  // The size is cast to int because the index may be -1, which an unsigned comparison would take
  // for a huge number. With 13 snapshots the last index is 12.
  if (mCurAutoCreateMapMoveListIndex >= static_cast<int>(mAutoCreateMapMoveList->size()) - 1) return;
  ShowChainStep(mCurAutoCreateMapMoveListIndex + 1);
}

// Goes one step back and stops at the first position.
void MapEditor::PlayMapMoves_Last() {
  if (!mIsPlayingMapMoves || !mAutoCreateMapMoveList || mCurAutoCreateMapMoveListIndex <= 0) return;
  ShowChainStep(mCurAutoCreateMapMoveListIndex - 1);
}

// The index must lie within the chain; the callers see to that. The label counts from 1, so index
// 0 of 13 snapshots reads "1/13".
void MapEditor::ShowChainStep(int index) {
  mCurAutoCreateMapMoveListIndex = index;
  ShowSnapshot(*(*mAutoCreateMapMoveList)[static_cast<size_t>(index)]);
  mPlayMovesIndexText = std::to_string(index + 1) + "/" + std::to_string(mAutoCreateMapMoveList->size());
}

// Puts the built board back in place of the step on show.
void MapEditor::StopPlayMapMoves() {
  if (!mIsPlayingMapMoves) return;
  mIsPlayingMapMoves = false;
  if (mAutoCreatedMap) ShowSnapshot(*mAutoCreatedMap->CreateSnapshot());
  mPlayMovesIndexText = EditorTexts::Get(EditorTexts::kNotPlaying);
}

// Called right after a batch command. If the tools report no calculation, nothing is marked, and
// the editor stays usable.
void MapEditor::StartedBatch() {
  if (!mBatchTools->IsCalculating()) return;
  mBatchCalculating = true;
  mCalculating = true;
}

void MapEditor::OnDetailLogToggle(bool value) {
  mDetailLog = value;
  AutomaticBoardBuilder::mDetailLog = value;
}

void MapEditor::InputCmd() {
  EditorInput::Show(
      EditorTexts::Get(EditorTexts::kCommandPrompt) + kCommandTokens,
      [this](const std::string& text) { RunCommand(text); }, nullptr);
}

// The text is matched in lower case, block type tokens first. Those and "red" only set what the
// next new block will be; the board is not changed.
void MapEditor::RunCommand(const std::string& typed) {
  const std::string text = Lower(typed);
  if (const auto type = GlobalDefine::TypeOfToken(text)) {
    mBlockTypeIndex = static_cast<int>(*type);
    return;
  }
  if (text == "red" || text == "re") {
    mIsRed = !mIsRed;
    return;
  }
  const std::vector<std::string> words = Words(text);
  uint16_t first = 0, last = 0;
  std::string failure;
  // Runs the action only with two valid ids: "b 10 20" sets first to 10 and last to 20, while "b
  // 10" is logged and does nothing.
  auto ranged = [&](const std::function<void()>& action) {
    if (!TwoIDs(words, first, last, failure)) {
      Log::Info("Not a valid cmd:" + failure);
      return;
    }
    action();
  };
  // The space in the prefix keeps "b" and "bo" apart. Both start a batch build, and the flag
  // passed on is true only for "b".
  if (text.rfind("b ", 0) == 0 || text.rfind("bo ", 0) == 0) {
    ranged([&] {
      if (IsCalculating()) return;
      StopPlayMapMoves();
      mPlayMovesIndexText = EditorTexts::Get(EditorTexts::kNotPlaying);
      mBatchTools->BatchBuildLevelMap(first, last, words[0] == "b");
      StartedBatch();
    });
  } else if (text.rfind("pre", 0) == 0) {
    BatchLevelTools::RefreshAllPreviews();
  } else if (text.rfind("so", 0) == 0) {
    if (!mBoard || !mBoard->mBoardData) return;
    std::vector<BoardSnapshotPtr> chain;
    if (!AutomaticBoardBuilder::SolveBoard(*mBoard->mBoardData, chain) || chain.empty()) {
      Log::Info("无解");
    } else {
      // The chain includes the starting position, so 13 snapshots mean 12 moves.
      Log::Info("有解:" + std::to_string(chain.size() - 1) + "步");
    }
  } else if (text.rfind("check", 0) == 0) {
    ranged([&] {
      mBatchTools->CheckLevel(first, last);
      StartedBatch();
    });
  } else if (text.rfind("r ", 0) == 0) {
    ranged([&] { mBatchTools->RecycleLevelFiles(first, last); });
  } else if (text == "rc") {
    mBatchTools->CheckLevelDataFindUsableLevelsInRecycledFolder();
  }
}
