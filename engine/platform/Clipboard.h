#pragma once

#include <functional>
#include <string>

namespace Engine {

// The system clipboard's text. A window backend connects the desktop's
// clipboard while it lives; without one (offscreen runs, tests) the text is
// kept in the process, so copying and pasting still meet. Main thread only.
class Clipboard {
 public:
  using Setter = std::function<void(const std::string&)>;
  using Getter = std::function<std::string()>;

  static void SetText(const std::string& text);
  static std::string Text();

  // Null for either goes back to the in-process text.
  static void Connect(Setter setter, Getter getter);
};

}  // namespace Engine
