#pragma once

#include <memory>

#include "engine/core/Component.h"

class EditorLogConsole;
class MapEditor;

// The map editor's panels, drawn with Dear ImGui over the scene: the level
// (id and name, the unsaved-changes and calculating signs), the block type
// list, the red toggle and the editing buttons, the chain stepper of an
// automatically built board, the preview of the board, the log console, the
// help window (F1) and the question asked before unsaved changes are
// dropped (Return answers yes, Escape no). Needs the interface layer; draws
// nothing without it.
class EditorPanels : public Engine::Component {
 public:
  static constexpr float kPanelWidth = 330;

  EditorPanels();
  ~EditorPanels() override;

  MapEditor* m_MapEditor = nullptr;

  bool mHelpShown = false;
  EditorLogConsole& Console() { return *mConsole; }

 protected:
  void OnUpdate() override;

 private:
  void DrawEditorPanel(MapEditor& editor);
  void DrawHelp();
  void DrawConfirmation(MapEditor& editor);

  std::unique_ptr<EditorLogConsole> mConsole;
  int mAddRow = 0;
  int mAddCol = 0;
  bool mConfirmReturnPressed = false;
  bool mConfirmEscapePressed = false;
};
