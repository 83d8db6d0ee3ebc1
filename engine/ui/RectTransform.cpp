/*
 * Turns anchors, pivot, position and size into rectangles. RectIn solves one level, and
 * GetCanvasRect repeats it down from the canvas, computing afresh on each call so that changed
 * fields count at once. The offset methods express the same position and size as edges.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"

namespace Engine {

Vector2 RectTransform::GetOffsetMin() const {
  return {mAnchoredPosition.x - mSizeDelta.x * mPivot.x, mAnchoredPosition.y - mSizeDelta.y * mPivot.y};
}

Vector2 RectTransform::GetOffsetMax() const {
  return {mAnchoredPosition.x + mSizeDelta.x * (1 - mPivot.x), mAnchoredPosition.y + mSizeDelta.y * (1 - mPivot.y)};
}

// Moves the lower-left edges and keeps the upper-right ones, so the old maximum is read before any
// write. With pivot 0.5, position 0 and size 100, an offset of -70 gives size 120 and position
// -10; the far edge stays at 50.
void RectTransform::SetOffsetMin(Vector2 offset) {
  const Vector2 max = GetOffsetMax();
  mSizeDelta = {max.x - offset.x, max.y - offset.y};
  mAnchoredPosition = {offset.x + mSizeDelta.x * mPivot.x, offset.y + mSizeDelta.y * mPivot.y};
}

void RectTransform::SetOffsetMax(Vector2 offset) {
  const Vector2 min = GetOffsetMin();
  mSizeDelta = {offset.x - min.x, offset.y - min.y};
  mAnchoredPosition = {min.x + mSizeDelta.x * mPivot.x, min.y + mSizeDelta.y * mPivot.y};
}

// In a 640 by 960 parent at the origin, centre anchors and pivot with position (0, 100) and size
// (200, 50) give {220, 555, 200, 50}.
Rect RectTransform::RectIn(const Rect& parent) const {
  const float ax0 = parent.x + mAnchorMin.x * parent.width, ax1 = parent.x + mAnchorMax.x * parent.width;
  const float ay0 = parent.y + mAnchorMin.y * parent.height, ay1 = parent.y + mAnchorMax.y * parent.height;
  const float w = ax1 - ax0 + mSizeDelta.x, h = ay1 - ay0 + mSizeDelta.y;
  const float px = ax0 + (ax1 - ax0) * mPivot.x + mAnchoredPosition.x;
  const float py = ay0 + (ay1 - ay0) * mPivot.y + mAnchoredPosition.y;
  return {px - w * mPivot.x, py - h * mPivot.y, w, h};
}

Canvas* RectTransform::GetCanvas() const { return GetObject()->GetComponentInParent<Canvas>(); }

// The recursion ends at the object holding the Canvas, or at a parent without a RectTransform.
Rect RectTransform::GetCanvasRect() const {
  Object* self = GetObject();
  if (auto* canvas = self->GetComponent<Canvas>()) return canvas->GetRect();
  Object* parent = self->GetParent();
  const RectTransform* parentRect = parent ? parent->GetComponent<RectTransform>() : nullptr;
  return RectIn(parentRect ? parentRect->GetCanvasRect() : Rect{});
}

void RectTransform::Place(Vector2 anchor, Vector2 anchoredPosition, Vector2 size) {
  mAnchorMin = mAnchorMax = anchor;
  mAnchoredPosition = anchoredPosition;
  mSizeDelta = size;
}

void RectTransform::Stretch(float margin) {
  mAnchorMin = {0, 0};
  mAnchorMax = {1, 1};
  mPivot = {0.5f, 0.5f};
  mAnchoredPosition = {};
  mSizeDelta = {-2 * margin, -2 * margin};
}

}  // namespace Engine
