/*
 * Sets the image's alpha hit threshold to 0.05, so nearly transparent pixels do not take clicks.
 */
#include "services/scene/controls/TransThisButton.h"

#include "engine/ui/Image.h"

void TransThisButton::OnCreated() {
  if (auto* image = GetComponent<Engine::Image>()) image->mAlphaHitTestMinimumThreshold = 0.05f;
}
