#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"
#include "engine/render/Rect.h"

namespace Engine {

class Canvas;

// The rectangle of an interface element inside its parent's: anchors (0..1
// of the parent) pin it, the pivot (0..1 of itself) is the point placed at
// the anchors plus `mAnchoredPosition`, and `mSizeDelta` is its size beyond
// the anchors' span. Units are the canvas's reference units, y upwards.
class RectTransform : public Component {
 public:
  Vector2 mAnchorMin{0.5f, 0.5f};
  Vector2 mAnchorMax{0.5f, 0.5f};
  Vector2 mPivot{0.5f, 0.5f};
  Vector2 mAnchoredPosition;
  Vector2 mSizeDelta{100, 100};

  // Stretched edges as offsets from the anchors (lower-left, upper-right).
  Vector2 GetOffsetMin() const;
  Vector2 GetOffsetMax() const;
  void SetOffsetMin(Vector2 offset);
  void SetOffsetMax(Vector2 offset);

  // Its rectangle for a parent rectangle.
  Rect RectIn(const Rect& parent) const;
  // Its rectangle in its canvas (origin at the canvas's lower-left corner).
  Rect GetCanvasRect() const;
  // The canvas above it, or null.
  Canvas* GetCanvas() const;
  // Anchors, pivot and position for a fixed size at a point of the parent.
  void Place(Vector2 anchor, Vector2 anchoredPosition, Vector2 size);
  // Fills the parent, inset by the margin on every side.
  void Stretch(float margin = 0);
};

}  // namespace Engine
