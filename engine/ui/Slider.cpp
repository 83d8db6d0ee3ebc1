/*
 * Turns a pointer's place along the element into a value, moves the fill and handle to it, then
 * notifies. Presses and drags both pass through SetFromPointer to SetValue, which does the
 * clamping.
 */
#include "engine/ui/Slider.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void Slider::SetValue(float value) {
  value = std::clamp(value, 0.0f, 1.0f);
  // An unchanged value returns early, so dragging past an end does not notify repeatedly.
  if (value == mValue) return;
  mValue = value;
  UpdateVisuals();
  onValueChanged.Emit(mValue);
}

void Slider::UpdateVisuals() {
  if (mFillRect) {
    mFillRect->mAnchorMin = {0, 0};
    mFillRect->mAnchorMax = {mValue, 1};
  }
  if (mHandleRect) {
    mHandleRect->mAnchorMin = {mValue, 0.5f};
    mHandleRect->mAnchorMax = {mValue, 0.5f};
  }
}

void Slider::SetFromPointer(Vector2 screen) {
  auto* rect = GetComponent<RectTransform>();
  Canvas* canvas = rect ? rect->GetCanvas() : nullptr;
  if (!canvas) return;
  const Rect r = rect->GetCanvasRect();
  if (r.width <= 0) return;
  // A pointer at canvas x 150 on a rectangle from 100 to 300 gives 0.25.
  SetValue((canvas->ScreenToCanvas(screen).x - r.x) / r.width);
}

void Slider::OnPointerDown(const PointerEvent& e) {
  if (mInteractable) SetFromPointer(e.position);
}

void Slider::OnDrag(const PointerEvent& e) {
  if (mInteractable) SetFromPointer(e.position);
}

}  // namespace Engine
