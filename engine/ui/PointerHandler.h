#pragma once

#include "engine/core/Vector3.h"

namespace Engine {

struct PointerEvent {
  Vector2 position;       // screen pixels, bottom-left origin
  Vector2 pressPosition;  // where the press began
  Vector2 delta;          // since the last event
};

// Implemented by widgets that react to the pointer. The event system sends
// a press to the nearest element (from the hit upwards) that takes presses
// and a drag to the nearest that takes drags; once a drag begins the press
// is cancelled, so a button inside a scroll view does not click when the
// list is dragged.
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual bool TakesPress() const { return false; }
  // Whether the keys and a controller's focus may land on it (a press target
  // that passes over the screen, such as a tip, may say no).
  virtual bool TakesFocus() const { return TakesPress(); }
  virtual bool TakesDrag() const { return false; }
  virtual void OnPointerDown(const PointerEvent&) {}
  // `inside`: released over the element that was pressed.
  virtual void OnPointerUp(const PointerEvent&, bool inside) { (void)inside; }
  virtual void OnPointerCancel() {}
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
};

}  // namespace Engine
