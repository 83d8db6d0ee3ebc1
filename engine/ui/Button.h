#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "engine/render/Sprite.h"
#include "engine/ui/PointerHandler.h"

namespace Engine {

class Image;

// A clickable element. Press and release are reported as they happen; a
// click is a release over the button after a press on it, while
// interactable. The target image shows the state by tint, or by sprite when
// `mTransition` is SpriteSwap.
class Button : public Component, public PointerHandler {
 public:
  enum class Transition { ColorTint, SpriteSwap };

  bool mInteractable = true;
  // False keeps the keys' and a controller's focus off it.
  bool mFocusable = true;
  Image* mTargetGraphic = nullptr;
  Transition mTransition = Transition::ColorTint;
  Color mNormalColor = Color::White();
  Color mPressedColor{0.78f, 0.78f, 0.78f, 1};
  Color mDisabledColor{0.6f, 0.6f, 0.6f, 0.6f};
  std::shared_ptr<Sprite> mPressedSprite;
  std::shared_ptr<Sprite> mHighlightedSprite;
  std::shared_ptr<Sprite> mDisabledSprite;

  Signal<> onClick;
  Signal<> onPress;
  Signal<> onRelease;

  bool IsPressed() const { return mPressed; }
  void SetInteractable(bool interactable);

  bool TakesPress() const override { return true; }
  bool TakesFocus() const override { return mFocusable; }
  void OnPointerDown(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent& e, bool inside) override;
  void OnPointerCancel() override;

 protected:
  void OnCreated() override;
  void OnShown() override { ShowState(); }

 private:
  void ShowState();

  bool mPressed = false;
  std::shared_ptr<Sprite> mNormalSprite;
};

}  // namespace Engine
