/*
 * Keeps the focus and pause flags and emits a signal only when a report changes one; the flag is
 * set before the emit, so a handler asking HasFocus gets the new state.
 */
#include "engine/input/AppEvents.h"

namespace Engine {
namespace {
bool gFocused = true;
bool gPaused = false;
}  // namespace

Signal<bool>& AppEvents::FocusChanged() {
  static Signal<bool> signal;
  return signal;
}

Signal<bool>& AppEvents::PauseChanged() {
  static Signal<bool> signal;
  return signal;
}

bool AppEvents::HasFocus() { return gFocused; }

void AppEvents::ReportFocus(bool focused) {
  if (focused == gFocused) return;
  gFocused = focused;
  FocusChanged().Emit(focused);
}

void AppEvents::ReportPause(bool paused) {
  if (paused == gPaused) return;
  gPaused = paused;
  PauseChanged().Emit(paused);
}

}  // namespace Engine
