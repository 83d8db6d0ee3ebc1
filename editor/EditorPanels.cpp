/*
 * Draws the editor's windows each frame and forwards clicks to MapEditor, keeping only interface
 * state here, such as the help switch, the cell fields and the confirmation keys. OnUpdate draws
 * the main panel, then a pending question, then the log and, if switched on, the help. Without a
 * MapEditor the log and help still work. What the main panel's buttons may do is decided once,
 * near its start, from the editor's state.
 */
#include "editor/EditorPanels.h"

#include <imgui.h>
#include <string>

#include "data/tables/TipText.h"
#include "editor/EditorKeyBindings.h"
#include "editor/EditorLogConsole.h"
#include "editor/EditorTexts.h"
#include "editor/MapEditor.h"
#include "engine/core/Input.h"
#include "engine/imgui/ImGuiLayer.h"
#include "engine/render/Sprite.h"
#include "game/boardview/BlockDragInfo.h"
#include "game/boardview/BlockPicker.h"

namespace {

const ImVec4 kDirtyColour{1.0f, 0.42f, 0.35f, 1};
const ImVec4 kCalculatingColour{1.0f, 0.8f, 0.25f, 1};
const ImVec4 kQuietColour{0.6f, 0.62f, 0.66f, 1};
constexpr ImGuiWindowFlags kFixed = ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse;

using T = EditorTexts;

std::string Text(const char* ref) { return EditorTexts::Get(ref); }

// A window title in the designer's language; the id after ### keeps the
// window's place and state whichever language names it.
std::string Title(const char* ref, const char* id) { return Text(ref) + "###" + id; }

// The type list's entry: the first one is no type, in words.
std::string TypeName(int index) {
  // The index must lie within kBlockTypeOptions; entry 0 is replaced by translated words.
  return index == 0 ? Text(T::kNoType) : MapEditor::kBlockTypeOptions[static_cast<size_t>(index)];
}

// A button that names its shortcut and is greyed out while it cannot act.
bool ActionButton(const char* labelRef, const char* button, bool enabled, float width = -1) {
  std::string text = Text(labelRef);
  // Looks the shortcut up by the button's name, so "Save" gets "  (Ctrl+S)" after its label and a
  // name without a binding gets nothing.
  for (const auto& binding : EditorKeyBindings::All()) {
    if (std::string_view(binding.button) == button) text += "  (" + EditorKeyBindings::KeyText(binding) + ")";
  }
  // BeginDisabled and EndDisabled must pair up; both test the same flag, which does not change in
  // between.
  if (!enabled) ImGui::BeginDisabled();
  const bool pressed = ImGui::Button(text.c_str(), ImVec2(width, 0));
  if (!enabled) ImGui::EndDisabled();
  return pressed && enabled;
}

}  // namespace

EditorPanels::EditorPanels() : mConsole(std::make_unique<EditorLogConsole>()) {}
// Defined here, where EditorLogConsole is a complete type; the header only declares it, and
// unique_ptr needs the full type to delete it.
EditorPanels::~EditorPanels() = default;

void EditorPanels::OnUpdate() {
  if (!Engine::ImGuiLayer::Current()) return;
  if (Engine::Input::Current().IsKeyUp("F1")) mHelpShown = !mHelpShown;
  const ImGuiIO& io = ImGui::GetIO();
  if (m_MapEditor) {
    DrawEditorPanel(*m_MapEditor);
    DrawConfirmation(*m_MapEditor);
  }
  const float consoleHeight = io.DisplaySize.y * 0.3f;
  // The console fills the space right of the panel with a margin of 8. On a 1280x720 display it is
  // 216 high and starts at x 346, y 496; its width is 1280 - 330 - 24 = 926, so it ends at x 1272.
  mConsole->Draw(kPanelWidth + 16, io.DisplaySize.y - consoleHeight - 8, io.DisplaySize.x - kPanelWidth - 24,
                 consoleHeight);
  if (mHelpShown) DrawHelp();
}

void EditorPanels::DrawEditorPanel(MapEditor& editor) {
  const ImGuiIO& io = ImGui::GetIO();
  ImGui::SetNextWindowPos(ImVec2(8, 8), ImGuiCond_Always);
  ImGui::SetNextWindowSize(ImVec2(kPanelWidth, io.DisplaySize.y - 16), ImGuiCond_Always);
  // Dear ImGui wants End after each Begin, even when Begin returns false, hence the call before
  // the early return.
  if (!ImGui::Begin(Title(T::kTitle, "MapEditor").c_str(), nullptr, kFixed)) {
    ImGui::End();
    return;
  }
  const bool calculating = editor.IsCalculating();
  // Gates the mouse buttons by the same condition that blocks the shortcuts, so both routes to an
  // action are closed together.
  const bool free = !editor.ShortcutsBlocked();
  const bool hasBoard = editor.mBoard != nullptr;

  ImGui::TextUnformatted(editor.mCurMapName.c_str());
  if (editor.mCurLevelData) {
    const LevelData& record = *editor.mCurLevelData;
    ImGui::TextColored(kQuietColour, "%dx%d  %s  %s %s", record.mRow, record.mCol,
                       TipText::Fill(Text(T::kTargetMoves), record.mUnlockMoveCnt).c_str(), Text(T::kBlocks).c_str(),
                       record.mUseBlockTyps.c_str());
  }
  if (editor.mDirty) ImGui::TextColored(kDirtyColour, "%s %s", T::kUnsavedMark, Text(T::kUnsaved).c_str());
  // A drag with mFromBlock set shows no placing hint.
  if (const BlockDragInfo* drag = BlockPicker::CurDragInfo(); drag && !drag->mFromBlock) {
    ImGui::TextColored(kCalculatingColour, "%s %s: %s", Text(T::kPlacing).c_str(),
                       TypeName(editor.mBlockTypeIndex).c_str(), Text(T::kPlacingHint).c_str());
  }
  if (calculating) {
    static constexpr const char* kSpinner = "|/-\\";
    // Steps through the four characters eight times a second, or two turns a second. At 1.3
    // seconds, 10.4 is cut to 10, and 10 % 4 = 2 picks the dash.
    ImGui::TextColored(kCalculatingColour, "%c %s", kSpinner[static_cast<int>(ImGui::GetTime() * 8) % 4],
                       Text(T::kCalculating).c_str());
  }
  ImGui::Separator();

  // Two buttons of (330 - 24) / 2 = 153 fit on a row; with Dear ImGui's default style the 24
  // covers the padding on both sides and the gap between them.
  const float half = (kPanelWidth - 24) * 0.5f;
  if (ActionButton(T::kNew, "New", free, half)) editor.OnCreateMapBtn();
  ImGui::SameLine();
  if (ActionButton(T::kOpen, "Open", free, half)) editor.OnLoadMapBtn();
  if (ActionButton(T::kSave, "Save", free && hasBoard, half)) editor.OnSaveMapBtn();
  ImGui::SameLine();
  if (ActionButton(T::kUndo, "Undo", free && hasBoard, half)) editor.Undo();
  // Building needs the level's record as well as a board, unlike saving and undoing.
  if (ActionButton(T::kBuild, "Build", free && hasBoard && editor.mCurLevelData, half)) editor.OnAutoBuildMap();
  ImGui::SameLine();
  if (ActionButton(T::kCommand, "InputCmd", free, half)) editor.InputCmd();
  ImGui::Separator();

  ImGui::TextUnformatted(Text(T::kBlockType).c_str());
  ImGui::SetNextItemWidth(-1);
  if (ImGui::BeginCombo("##BlockType", TypeName(editor.mBlockTypeIndex).c_str())) {
    for (int i = 0; i < static_cast<int>(MapEditor::kBlockTypeOptions.size()); ++i) {
      if (ImGui::Selectable(TypeName(i).c_str(), editor.mBlockTypeIndex == i)) {
        editor.mBlockTypeIndex = i;
      }
    }
    // Unlike End, EndCombo may be called only when BeginCombo returned true.
    ImGui::EndCombo();
  }
  ImGui::Checkbox(Text(T::kRedBlock).c_str(), &editor.mIsRed);
  if (ActionButton(T::kAddByDrag, "Add", free && hasBoard)) editor.OnAddBlockBtn();
  ImGui::SetNextItemWidth(90);
  ImGui::InputInt((Text(T::kRow) + "##row").c_str(), &mAddRow);
  ImGui::SameLine();
  ImGui::SetNextItemWidth(90);
  ImGui::InputInt((Text(T::kCol) + "##col").c_str(), &mAddCol);
  if (!free || !hasBoard) ImGui::BeginDisabled();
  // Button comes first in the condition so that it is drawn whatever the fields hold. The range
  // tests protect the casts to uint8_t: without them 256 would become cell 0 and -1 would become
  // 255. An out-of-range click does nothing.
  if (ImGui::Button(Text(T::kAddAtCell).c_str(), ImVec2(-1, 0)) && mAddRow >= 0 && mAddCol >= 0 && mAddRow < 256 &&
      mAddCol < 256) {
    editor.AddBlockAt(static_cast<uint8_t>(mAddRow), static_cast<uint8_t>(mAddCol));
  }
  if (!free || !hasBoard) ImGui::EndDisabled();
  if (ActionButton(T::kDeleteSelected, "Delete", free && hasBoard)) editor.OnDeleteBlockBtn();
  // The checkbox edits a copy, so the editor learns of a change through OnDetailLogToggle and not
  // by having its field overwritten.
  bool detail = editor.mDetailLog;
  if (ImGui::Checkbox(Text(T::kDetailLog).c_str(), &detail)) editor.OnDetailLogToggle(detail);

  if (editor.mPlayMovePanelShown) {
    ImGui::Separator();
    ImGui::Text("%s %s", Text(T::kBuiltChain).c_str(), editor.mPlayMovesIndexText.c_str());
    // Four buttons of (330 - 40) / 4 = 72.5 share the row; the 40 leaves room for the padding and
    // three gaps.
    const float quarter = (kPanelWidth - 40) * 0.25f;
    if (ImGui::Button(Text(T::kStart).c_str(), ImVec2(quarter, 0))) editor.StartPlayMapMoves();
    ImGui::SameLine();
    if (ImGui::Button("<", ImVec2(quarter, 0))) editor.PlayMapMoves_Last();
    ImGui::SameLine();
    if (ImGui::Button(">", ImVec2(quarter, 0))) editor.PlayMapMoves_Next();
    ImGui::SameLine();
    if (ImGui::Button(Text(T::kStop).c_str(), ImVec2(quarter, 0))) editor.StopPlayMapMoves();
  }

  ImGui::Separator();
  ImGui::TextUnformatted(Text(T::kPreview).c_str());
  const auto& preview = editor.PreviewSprite();
  void* id = preview ? Engine::ImGuiLayer::Current()->TextureId(preview->GetTexture()) : nullptr;
  if (id) {
    // The texture coordinates run from (0, 1) to (1, 0), which flips the image vertically.
    ImGui::Image(id, ImVec2(122, 122), ImVec2(0, 1), ImVec2(1, 0));
  } else {
    // Reserves the same space when there is no texture, so the help button below does not jump.
    ImGui::Dummy(ImVec2(122, 122));
  }
  ImGui::Separator();
  if (ImGui::Button((Text(T::kHelp) + "  (F1)").c_str(), ImVec2(-1, 0))) mHelpShown = !mHelpShown;
  ImGui::End();
}

void EditorPanels::DrawConfirmation(MapEditor& editor) {
  const auto& pending = editor.PendingConfirmation();
  if (!pending) {
    // Cleared in each frame without a question, so a key already held when the question appears
    // does not answer it on release.
    mConfirmReturnPressed = mConfirmEscapePressed = false;
    return;
  }
  const ImGuiIO& io = ImGui::GetIO();
  ImGui::SetNextWindowPos(ImVec2(io.DisplaySize.x * 0.5f, io.DisplaySize.y * 0.4f), ImGuiCond_Always,
                          ImVec2(0.5f, 0.5f));
  ImGui::SetNextWindowSize(ImVec2(440, 0), ImGuiCond_Always);
  ImGui::SetNextWindowFocus();
  bool answered = false, yes = false;
  if (ImGui::Begin(Title(T::kUnsaved, "UnsavedChanges").c_str(), nullptr, kFixed)) {
    ImGui::TextWrapped("%s", pending->question.c_str());
    // The buttons only record the answer here; the editor is told further down, once the window
    // has been ended.
    if (ImGui::Button((Text(T::kDiscard) + " (Return)").c_str(), ImVec2(200, 0))) answered = yes = true;
    ImGui::SameLine();
    if (ImGui::Button((Text(T::kKeepEditing) + " (Esc)").c_str(), ImVec2(200, 0))) answered = true;
  }
  ImGui::End();
  const Engine::Input& input = Engine::Input::Current();
  if (input.IsKeyDown("Return")) mConfirmReturnPressed = true;
  if (input.IsKeyDown("Escape")) mConfirmEscapePressed = true;
  if (mConfirmReturnPressed && input.IsKeyUp("Return")) answered = yes = true;
  // Leaves yes untouched, so if Return and Escape are both released in one frame the answer is
  // still yes.
  if (mConfirmEscapePressed && input.IsKeyUp("Escape")) answered = true;
  // Clicks and keys meet here, so the editor gets at most one answer per frame.
  if (answered) editor.AnswerConfirmation(yes);
}

void EditorPanels::DrawHelp() {
  const ImGuiIO& io = ImGui::GetIO();
  // Applied only when the window appears, so the user can move and resize it afterwards. The pivot
  // (1, 0) makes the position its top right corner, 8 from the display's edge.
  ImGui::SetNextWindowPos(ImVec2(io.DisplaySize.x - 8, 8), ImGuiCond_Appearing, ImVec2(1, 0));
  ImGui::SetNextWindowSize(ImVec2(560, 0), ImGuiCond_Appearing);
  // Passing mHelpShown gives the window a close button that clears the same flag F1 toggles.
  if (ImGui::Begin(Title(T::kHelp, "Help").c_str(), &mHelpShown, ImGuiWindowFlags_NoCollapse)) {
    if (ImGui::BeginTable("keys", 2, ImGuiTableFlags_RowBg)) {
      ImGui::TableSetupColumn("key", ImGuiTableColumnFlags_WidthFixed, 120);
      ImGui::TableSetupColumn("action", ImGuiTableColumnFlags_WidthStretch);
      for (const auto& binding : EditorKeyBindings::All()) {
        ImGui::TableNextRow();
        ImGui::TableSetColumnIndex(0);
        ImGui::TextUnformatted(EditorKeyBindings::KeyText(binding).c_str());
        ImGui::TableSetColumnIndex(1);
        ImGui::TextWrapped("%s", Text(binding.action).c_str());
      }
      // The first half of each pair is text ready to show; the second is still a reference, looked
      // up when the row is drawn.
      const std::pair<std::string, const char*> more[] = {
          {Text(T::kArrowKeys), T::kArrowKeysHelp},
          {Text(T::kClickBlock), T::kClickBlockHelp},
          {"Return / Esc", T::kConfirmHelp},
          {"F1", T::kHelpHelp},
      };
      for (const auto& [key, action] : more) {
        ImGui::TableNextRow();
        ImGui::TableSetColumnIndex(0);
        ImGui::TextUnformatted(key.c_str());
        ImGui::TableSetColumnIndex(1);
        ImGui::TextWrapped("%s", Text(action).c_str());
      }
      ImGui::EndTable();
    }
    ImGui::Separator();
    ImGui::TextWrapped("%s", Text(T::kHelpBody).c_str());
  }
  ImGui::End();
}
