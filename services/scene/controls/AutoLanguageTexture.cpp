/*
 * Swaps in the English pictures when the object is created, treating a world sprite and an
 * interface image as two separate cases.
 */
#include "services/scene/controls/AutoLanguageTexture.h"

#include "engine/graphics/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "services/scene/controls/SpriteButton.h"

void AutoLanguageTexture::OnCreated() {
  if (auto* sprite = GetComponent<Engine::SpriteRenderer>()) {
    sprite->mSprite = spriteEN;
    if (auto* button = GetComponent<SpriteButton>()) {
      button->normalSprite = spriteEN;
      button->downSprite = spritePressedEN;
    }
    // An object with a sprite renderer is finished here; its Image, if any, is left alone.
    return;
  }
  auto* image = GetComponent<Engine::Image>();
  if (!image) return;
  image->mSprite = spriteEN;
  auto* button = GetComponent<Engine::Button>();
  // The state pictures matter only to a button that swaps sprites.
  if (button && button->mTransition == Engine::Button::Transition::SpriteSwap) {
    button->mPressedSprite = spritePressedEN;
    button->mHighlightedSprite = spriteHilightedEN;
    button->mDisabledSprite = spriteDisabledEN;
  }
  // The size comes from the picture, so without one the image keeps its size.
  if (image->mSprite) image->SetNativeSize();
}
