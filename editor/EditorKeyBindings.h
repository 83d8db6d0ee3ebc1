#pragma once

#include <string>
#include <string_view>
#include <vector>

// The desktop keys of the map editor's virtual buttons, in the order the
// editor tests them each frame. A button fires when its key is released,
// with Ctrl held for the bindings that ask for it and not held for the
// others (so Ctrl+A in a field never adds a block).
class EditorKeyBindings {
 public:
  struct Binding {
    const char* button;  // "Add", "Delete", "New", "Save", "Open", "InputCmd", "Undo", "Build"
    const char* key;     // the key's SDL name
    bool ctrl;
    const char* action;  // the strings table's word for what it does (help window)
  };

  static const std::vector<Binding>& All();
  // Released in this frame; false for an unknown button.
  static bool GetButtonUp(std::string_view button);
  // "Ctrl+S", "A", "Delete".
  static std::string KeyText(const Binding& binding);
};
