#pragma once

#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "engine/ui/PointerHandler.h"

namespace Engine {

class RectTransform;

// A value from 0 to 1 set by pressing or dragging along the element from
// left to right. The fill's right anchor and the handle's anchors follow the
// value.
class Slider : public Component, public PointerHandler {
 public:
  bool mInteractable = true;
  RectTransform* mFillRect = nullptr;
  RectTransform* mHandleRect = nullptr;

  Signal<float> onValueChanged;

  float GetValue() const { return mValue; }
  // Clamped to 0..1; notifies when it changes.
  void SetValue(float value);

  bool TakesPress() const override { return mInteractable; }
  bool TakesDrag() const override { return mInteractable; }
  void OnPointerDown(const PointerEvent& e) override;
  void OnDrag(const PointerEvent& e) override;

 protected:
  void OnShown() override { UpdateVisuals(); }

 private:
  void SetFromPointer(Vector2 screen);
  void UpdateVisuals();

  float mValue = 0;
};

}  // namespace Engine
