#include "editor/EditorPanels.h"

#include <imgui.h>
#include <string>

#include "editor/EditorKeyBindings.h"
#include "editor/EditorLogConsole.h"
#include "editor/MapEditor.h"
#include "engine/core/Input.h"
#include "engine/render/Sprite.h"
#include "engine/imgui/ImGuiLayer.h"
#include "game/boardview/BlockDragInfo.h"
#include "game/boardview/BlockPicker.h"

namespace {

const ImVec4 kDirtyColour{1.0f, 0.42f, 0.35f, 1};
const ImVec4 kCalculatingColour{1.0f, 0.8f, 0.25f, 1};
const ImVec4 kQuietColour{0.6f, 0.62f, 0.66f, 1};
constexpr ImGuiWindowFlags kFixed = ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse;

// A button that names its shortcut and is greyed out while it cannot act.
bool ActionButton(const char* label, const char* button, bool enabled, float width = -1) {
  std::string text = label;
  for (const auto& binding : EditorKeyBindings::All()) {
    if (std::string_view(binding.button) == button) text += "  (" + EditorKeyBindings::KeyText(binding) + ")";
  }
  if (!enabled) ImGui::BeginDisabled();
  const bool pressed = ImGui::Button(text.c_str(), ImVec2(width, 0));
  if (!enabled) ImGui::EndDisabled();
  return pressed && enabled;
}

}  // namespace

EditorPanels::EditorPanels() : mConsole(std::make_unique<EditorLogConsole>()) {}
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
  mConsole->Draw(kPanelWidth + 16, io.DisplaySize.y - consoleHeight - 8, io.DisplaySize.x - kPanelWidth - 24,
                 consoleHeight);
  if (mHelpShown) DrawHelp();
}

void EditorPanels::DrawEditorPanel(MapEditor& editor) {
  const ImGuiIO& io = ImGui::GetIO();
  ImGui::SetNextWindowPos(ImVec2(8, 8), ImGuiCond_Always);
  ImGui::SetNextWindowSize(ImVec2(kPanelWidth, io.DisplaySize.y - 16), ImGuiCond_Always);
  if (!ImGui::Begin("Map editor", nullptr, kFixed)) {
    ImGui::End();
    return;
  }
  const bool calculating = editor.IsCalculating();
  const bool free = !editor.ShortcutsBlocked();
  const bool hasBoard = editor.mBoard != nullptr;

  ImGui::TextUnformatted(editor.mCurMapName.c_str());
  if (editor.mCurLevelData) {
    ImGui::TextColored(kQuietColour, "%dx%d, target %d moves, blocks: %s", editor.mCurLevelData->mRow,
                       editor.mCurLevelData->mCol, editor.mCurLevelData->mUnlockMoveCnt,
                       editor.mCurLevelData->mUseBlockTyps.c_str());
  }
  if (editor.mDirty) ImGui::TextColored(kDirtyColour, "● %s", MapEditor::kUnsavedText);
  if (const BlockDragInfo* drag = BlockPicker::CurDragInfo(); drag && !drag->mFromBlock) {
    ImGui::TextColored(kCalculatingColour, "Placing %s: click a cell (Esc cancels)",
                       MapEditor::kBlockTypeOptions[static_cast<size_t>(editor.mBlockTypeIndex)]);
  }
  if (calculating) {
    static constexpr const char* kSpinner = "|/-\\";
    ImGui::TextColored(kCalculatingColour, "%c 计算中… calculating",
                       kSpinner[static_cast<int>(ImGui::GetTime() * 8) % 4]);
  }
  ImGui::Separator();

  const float half = (kPanelWidth - 24) * 0.5f;
  if (ActionButton("New", "New", free, half)) editor.OnCreateMapBtn();
  ImGui::SameLine();
  if (ActionButton("Open", "Open", free, half)) editor.OnLoadMapBtn();
  if (ActionButton("Save", "Save", free && hasBoard, half)) editor.OnSaveMapBtn();
  ImGui::SameLine();
  if (ActionButton("Undo", "Undo", free && hasBoard, half)) editor.Undo();
  if (ActionButton("Build", "Build", free && hasBoard && editor.mCurLevelData, half)) editor.OnAutoBuildMap();
  ImGui::SameLine();
  if (ActionButton("Command", "InputCmd", free, half)) editor.InputCmd();
  ImGui::Separator();

  ImGui::TextUnformatted("Block type");
  ImGui::SetNextItemWidth(-1);
  if (ImGui::BeginCombo("##BlockType", MapEditor::kBlockTypeOptions[static_cast<size_t>(editor.mBlockTypeIndex)])) {
    for (int i = 0; i < static_cast<int>(MapEditor::kBlockTypeOptions.size()); ++i) {
      if (ImGui::Selectable(MapEditor::kBlockTypeOptions[static_cast<size_t>(i)], editor.mBlockTypeIndex == i)) {
        editor.mBlockTypeIndex = i;
      }
    }
    ImGui::EndCombo();
  }
  ImGui::Checkbox("Red block", &editor.mIsRed);
  if (ActionButton("Add (drag)", "Add", free && hasBoard)) editor.OnAddBlockBtn();
  ImGui::SetNextItemWidth(90);
  ImGui::InputInt("row", &mAddRow);
  ImGui::SameLine();
  ImGui::SetNextItemWidth(90);
  ImGui::InputInt("col", &mAddCol);
  if (!free || !hasBoard) ImGui::BeginDisabled();
  if (ImGui::Button("Add at cell", ImVec2(-1, 0)) && mAddRow >= 0 && mAddCol >= 0 && mAddRow < 256 && mAddCol < 256) {
    editor.AddBlockAt(static_cast<uint8_t>(mAddRow), static_cast<uint8_t>(mAddCol));
  }
  if (!free || !hasBoard) ImGui::EndDisabled();
  if (ActionButton("Delete selected", "Delete", free && hasBoard)) editor.OnDeleteBlockBtn();
  bool detail = editor.mDetailLog;
  if (ImGui::Checkbox("Detail log of the builder", &detail)) editor.OnDetailLogToggle(detail);

  if (editor.mPlayMovePanelShown) {
    ImGui::Separator();
    ImGui::Text("Built chain: %s", editor.mPlayMovesIndexText.c_str());
    const float quarter = (kPanelWidth - 40) * 0.25f;
    if (ImGui::Button("Start", ImVec2(quarter, 0))) editor.StartPlayMapMoves();
    ImGui::SameLine();
    if (ImGui::Button("<", ImVec2(quarter, 0))) editor.PlayMapMoves_Last();
    ImGui::SameLine();
    if (ImGui::Button(">", ImVec2(quarter, 0))) editor.PlayMapMoves_Next();
    ImGui::SameLine();
    if (ImGui::Button("Stop", ImVec2(quarter, 0))) editor.StopPlayMapMoves();
  }

  ImGui::Separator();
  ImGui::TextUnformatted("Preview");
  const auto& preview = editor.PreviewSprite();
  void* id = preview ? Engine::ImGuiLayer::Current()->TextureId(preview->GetTexture()) : nullptr;
  if (id) {
    ImGui::Image(id, ImVec2(122, 122), ImVec2(0, 1), ImVec2(1, 0));
  } else {
    ImGui::Dummy(ImVec2(122, 122));
  }
  ImGui::Separator();
  if (ImGui::Button("Help  (F1)", ImVec2(-1, 0))) mHelpShown = !mHelpShown;
  ImGui::End();
}

void EditorPanels::DrawConfirmation(MapEditor& editor) {
  const auto& pending = editor.PendingConfirmation();
  if (!pending) {
    mConfirmReturnPressed = mConfirmEscapePressed = false;
    return;
  }
  const ImGuiIO& io = ImGui::GetIO();
  ImGui::SetNextWindowPos(ImVec2(io.DisplaySize.x * 0.5f, io.DisplaySize.y * 0.4f), ImGuiCond_Always,
                          ImVec2(0.5f, 0.5f));
  ImGui::SetNextWindowSize(ImVec2(440, 0), ImGuiCond_Always);
  ImGui::SetNextWindowFocus();
  bool answered = false, yes = false;
  if (ImGui::Begin("Unsaved changes", nullptr, kFixed)) {
    ImGui::TextWrapped("%s", pending->question.c_str());
    if (ImGui::Button("Discard (Return)", ImVec2(200, 0))) answered = yes = true;
    ImGui::SameLine();
    if (ImGui::Button("Keep editing (Esc)", ImVec2(200, 0))) answered = true;
  }
  ImGui::End();
  const Engine::Input& input = Engine::Input::Current();
  if (input.IsKeyDown("Return")) mConfirmReturnPressed = true;
  if (input.IsKeyDown("Escape")) mConfirmEscapePressed = true;
  if (mConfirmReturnPressed && input.IsKeyUp("Return")) answered = yes = true;
  if (mConfirmEscapePressed && input.IsKeyUp("Escape")) answered = true;
  if (answered) editor.AnswerConfirmation(yes);
}

void EditorPanels::DrawHelp() {
  const ImGuiIO& io = ImGui::GetIO();
  ImGui::SetNextWindowPos(ImVec2(io.DisplaySize.x - 8, 8), ImGuiCond_Appearing, ImVec2(1, 0));
  ImGui::SetNextWindowSize(ImVec2(560, 0), ImGuiCond_Appearing);
  if (ImGui::Begin("Help", &mHelpShown, ImGuiWindowFlags_NoCollapse)) {
    if (ImGui::BeginTable("keys", 2, ImGuiTableFlags_RowBg)) {
      ImGui::TableSetupColumn("key", ImGuiTableColumnFlags_WidthFixed, 120);
      ImGui::TableSetupColumn("action", ImGuiTableColumnFlags_WidthStretch);
      for (const auto& binding : EditorKeyBindings::All()) {
        ImGui::TableNextRow();
        ImGui::TableSetColumnIndex(0);
        ImGui::TextUnformatted(EditorKeyBindings::KeyText(binding).c_str());
        ImGui::TableSetColumnIndex(1);
        ImGui::TextWrapped("%s", binding.action);
      }
      const std::pair<const char*, const char*> more[] = {
          {"Left / Right", "open the level with the id one below / above"},
          {"click a block", "select it (again: deselect); drag it to move it"},
          {"Return / Esc", "confirm / cancel the prompt or question; Esc also gives up a block being placed"},
          {"F1", "show or hide this help"},
      };
      for (const auto& [key, action] : more) {
        ImGui::TableNextRow();
        ImGui::TableSetColumnIndex(0);
        ImGui::TextUnformatted(key);
        ImGui::TableSetColumnIndex(1);
        ImGui::TextWrapped("%s", action);
      }
      ImGui::EndTable();
    }
    ImGui::Separator();
    ImGui::TextWrapped(
        "Shortcuts wait while the prompt or a question is shown, a block is dragged or a calculation runs. "
        "Commands: h2 h3 h4 v2 v3 v4 sq2 pick the type; red toggles red; b A B builds levels A..B that have no "
        "file, bo A B all of them; check A B repairs stored solutions; r A B recycles; rc restores from the "
        "recycled folder; pre redraws every preview; so solves the open board.");
  }
  ImGui::End();
}
