#pragma once

#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "engine/ui/PointerHandler.h"

namespace Engine {

class Graphic;

// On or off, switched by a click; `mGraphic` (a check mark) is shown while on.
class Toggle : public Component, public PointerHandler {
 public:
  bool mInteractable = true;
  Graphic* mGraphic = nullptr;

  Signal<bool> onValueChanged;

  bool IsOn() const { return mIsOn; }
  // Notifies when it changes.
  void SetIsOn(bool on);

  bool TakesPress() const override { return mInteractable; }
  void OnPointerUp(const PointerEvent& e, bool inside) override;

 protected:
  void OnShown() override { UpdateGraphic(); }

 private:
  void UpdateGraphic();
  bool mIsOn = false;
};

}  // namespace Engine
