#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Named buttons and axes bound to keys (SDL key names), read from the
// current input. Defaults: "Submit" Return, "Cancel" Escape, "Jump" Space,
// "Shake" K, "Undo" Backspace; axes "Horizontal" (Left/A, Right/D) and
// "Vertical" (Down/S, Up/W).
class VirtualButtons {
 public:
  static void Bind(const std::string& button, std::vector<std::string> keys);
  static void BindAxis(const std::string& axis, std::vector<std::string> negativeKeys,
                       std::vector<std::string> positiveKeys);
  static bool HasButton(std::string_view button);
  static bool HasAxis(std::string_view axis);

  static bool GetButton(std::string_view button);
  static bool GetButtonDown(std::string_view button);
  static bool GetButtonUp(std::string_view button);
  // -1, 0 or 1 from the held keys; 0 for an unknown axis.
  static float GetAxis(std::string_view axis);
};

}  // namespace Engine
