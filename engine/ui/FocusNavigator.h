#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/graphics/OverlayDrawer.h"
#include "engine/render/Rect.h"

namespace Engine {

// Lets the keys (and so a game controller) work a screen's buttons: the
// arrow keys move a focus ring to the nearest pressable widget that way, and
// Return, Space or Keypad Enter press it as a tap at its centre would. Only
// widgets a tap at their centre would reach can take the focus, so a dialog
// over a screen keeps it to the dialog's own buttons. The first key shows
// the ring on the widget nearest the middle of the screen, without acting.
// A scene that reads those keys itself (play) has none.
class FocusNavigator : public Component, public OverlayDrawer {
 public:
  static constexpr int kSortingOrder = 1000000;

  // The focused widget, or null.
  Component* Focused() const { return mFocused.Get(); }

  int OverlaySortingOrder() const override { return kSortingOrder; }
  bool IsOverlayVisible() const override;
  void DrawOverlay(DrawList& list, Vector2 screenSize) override;

 protected:
  void OnUpdate() override;

 private:
  Ref<Component> mFocused;
};

}  // namespace Engine
