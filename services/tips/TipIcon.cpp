/*
 * Sets the sprite before sizing, as the native size depends on it.
 */
#include "services/tips/TipIcon.h"

#include "engine/ui/Image.h"

void TipIcon::Show(Engine::Image* image, const std::shared_ptr<Engine::Sprite>& sprite) {
  if (!image) return;
  image->mSprite = sprite;
  image->SetEnabled(sprite != nullptr);
  if (sprite) image->SetNativeSize();
}
