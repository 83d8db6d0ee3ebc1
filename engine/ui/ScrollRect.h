#pragma once

#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "engine/ui/PointerHandler.h"

namespace Engine {

class RectTransform;

// Scrolls `mContent` inside `mViewport` by dragging, horizontally and/or
// vertically. The normalised position is 0..1 per axis over the part of the
// content that does not fit (x: 0 left edge, 1 right edge; y: 0 bottom,
// 1 top); dragging stops at the ends. Released with speed, the content
// glides on and slows down. Every change of position is notified.
class ScrollRect : public Component, public PointerHandler {
 public:
  RectTransform* mContent = nullptr;
  RectTransform* mViewport = nullptr;
  bool mHorizontal = false;
  bool mVertical = true;
  bool mInertia = true;
  // Fraction of the speed left after one second of gliding.
  float mDecelerationRate = 0.135f;

  Signal<Vector2> onValueChanged;

  Vector2 GetNormalizedPosition() const;
  void SetNormalizedPosition(Vector2 position);
  bool IsDragging() const { return mDragging; }

  bool TakesDrag() const override { return true; }
  void OnBeginDrag(const PointerEvent& e) override;
  void OnDrag(const PointerEvent& e) override;
  void OnEndDrag(const PointerEvent& e) override;

 protected:
  void OnUpdate() override;

 private:
  // Moves the content by canvas units, within the ends; false when it did
  // not move.
  bool MoveContent(Vector2 delta);
  Vector2 HiddenSize() const;
  RectTransform* Viewport() const;

  bool mDragging = false;
  Vector2 mVelocity;
  Vector2 mLastDelta;
  float mLastDragTime = 0;
};

}  // namespace Engine
