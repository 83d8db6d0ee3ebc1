/*
 * Turns pointer calls into a pressed state, a look for the target image and signals. The pointer
 * handlers set mPressed, then call ShowState, then emit, so listeners find the button already in
 * its new state.
 */
#include "engine/ui/Button.h"

#include "engine/ui/Image.h"

namespace Engine {

void Button::OnCreated() {
  if (!mTargetGraphic) mTargetGraphic = GetComponent<Image>();
  // Under SpriteSwap, ShowState returns to this sprite whenever no other state's sprite applies.
  if (mTargetGraphic) mNormalSprite = mTargetGraphic->mSprite;
}

void Button::SetInteractable(bool interactable) {
  mInteractable = interactable;
  if (!interactable) mPressed = false;
  ShowState();
}

void Button::ShowState() {
  if (!mTargetGraphic) return;
  if (mTransition == Transition::SpriteSwap) {
    std::shared_ptr<Sprite> sprite = mNormalSprite;
    if (!mInteractable && mDisabledSprite) sprite = mDisabledSprite;
    if (mInteractable && mPressed && mPressedSprite) sprite = mPressedSprite;
    mTargetGraphic->mSprite = sprite;
    return;
  }
  mTargetGraphic->mColor = !mInteractable ? mDisabledColor : mPressed ? mPressedColor : mNormalColor;
}

void Button::OnPointerDown(const PointerEvent&) {
  if (!mInteractable) return;
  mPressed = true;
  ShowState();
  onPress.Emit();
}

void Button::OnPointerUp(const PointerEvent&, bool inside) {
  if (!mPressed) return;
  mPressed = false;
  ShowState();
  onRelease.Emit();
  // Interactable is read again here because an onRelease listener may have just disabled the
  // button.
  if (inside && mInteractable) onClick.Emit();
}

void Button::OnPointerCancel() {
  if (!mPressed) return;
  mPressed = false;
  ShowState();
  onRelease.Emit();
}

}  // namespace Engine
