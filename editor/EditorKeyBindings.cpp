/*
 * Holds the shortcut table and matches a virtual button against this frame's key releases by a
 * linear search; the same table supplies the key names for button labels and the help window.
 */
#include "editor/EditorKeyBindings.h"

#include "engine/core/Input.h"

const std::vector<EditorKeyBindings::Binding>& EditorKeyBindings::All() {
  static const std::vector<Binding> kBindings = {
      {"Add", "A", false, "编辑器说明添加"},
      {"Delete", "Delete", false, "编辑器说明删除"},
      {"New", "N", true, "编辑器说明新建"},
      {"Save", "S", true, "编辑器说明保存"},
      {"Open", "O", true, "编辑器说明打开"},
      {"InputCmd", "/", false, "编辑器说明命令"},
      {"Undo", "Z", true, "编辑器说明撤销"},
      {"Build", "B", false, "编辑器说明生成"},
  };
  return kBindings;
}

bool EditorKeyBindings::GetButtonUp(std::string_view button) {
  const Engine::Input& input = Engine::Input::Current();
  // A Ctrl key released in this very frame still counts as held, so letting go of Ctrl and S
  // together still saves.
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
