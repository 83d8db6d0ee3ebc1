#pragma once

#include "engine/core/Component.h"
#include "engine/render/Rect.h"

// Where the screen lets a tip hang: a rectangle (the element this sits on)
// clear of the screen's controls and titles. A tip comes down out of the
// lane's top edge and rests with its top there, as wide as the lane. The
// lane shown last wins; with none shown a tip hangs from the top edge.
class TipLane : public Engine::Component {
 public:
  // The lane shown last that is still shown; null when there is none.
  static TipLane* Current();
  // The lane in screen pixels (top-left origin); false without a canvas.
  bool ScreenRect(Engine::Rect& out) const;

 protected:
  void OnShown() override;
  void OnDestroyed() override;
};
