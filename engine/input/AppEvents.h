#pragma once

#include "engine/core/Signal.h"

namespace Engine {

// The application's focus and background state, announced by the backend
// (window focus lost or gained; minimised or sent to the background, and
// back). Components that save on focus loss connect here.
class AppEvents {
 public:
  static Signal<bool>& FocusChanged();  // true: has focus
  static Signal<bool>& PauseChanged();  // true: in the background
  static bool HasFocus();
  static void ReportFocus(bool focused);
  static void ReportPause(bool paused);
};

}  // namespace Engine
