/*
 * Flips the state on a release inside the element, updating the graphic before listeners hear of
 * it; unchanged states are ignored.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"

namespace Engine {

void Toggle::SetIsOn(bool on) {
  if (on == mIsOn) return;
  mIsOn = on;
  UpdateGraphic();
  onValueChanged.Emit(mIsOn);
}

void Toggle::UpdateGraphic() {
  if (mGraphic) mGraphic->SetEnabled(mIsOn);
}

void Toggle::OnPointerUp(const PointerEvent&, bool inside) {
  if (inside && mInteractable) SetIsOn(!mIsOn);
}

}  // namespace Engine
