#include "editor/EditorKeyBindings.h"

#include "engine/core/Input.h"

const std::vector<EditorKeyBindings::Binding>& EditorKeyBindings::All() {
  static const std::vector<Binding> kBindings = {
      {"Add", "A", false, "add a block of the selected type (it follows the pointer; click a cell to place it)"},
      {"Delete", "Delete", false, "delete the selected blocks"},
      {"New", "N", true, "new empty board for a level id"},
      {"Save", "S", true, "solve and save the board, its preview and the hash library"},
      {"Open", "O", true, "open a level by id"},
      {"InputCmd", "/", false, "type a command (h2 … sq2, red, b/bo A B, pre, so, check A B, r A B, rc)"},
      {"Undo", "Z", true, "undo the last change of the board"},
      {"Build", "B", false, "build a board for the level's target automatically"},
  };
  return kBindings;
}

bool EditorKeyBindings::GetButtonUp(std::string_view button) {
  const Engine::Input& input = Engine::Input::Current();
  const bool ctrl = input.IsKeyHeld("Left Ctrl") || input.IsKeyHeld("Right Ctrl") || input.IsKeyUp("Left Ctrl") ||
                    input.IsKeyUp("Right Ctrl");
  for (const Binding& binding : All()) {
    if (button == binding.button) return input.IsKeyUp(binding.key) && ctrl == binding.ctrl;
  }
  return false;
}

std::string EditorKeyBindings::KeyText(const Binding& binding) {
  return binding.ctrl ? std::string("Ctrl+") + binding.key : std::string(binding.key);
}
