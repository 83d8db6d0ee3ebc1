/*
 * Slides a shop panel in whenever it is shown and out on request, both times around one resting
 * position.
 */
#include "rewards/shop/ShopPanel.h"

#include "engine/ui/RectTransform.h"
#include "rewards/common/PanelSlide.h"

void ShopPanel::OnShown() {
  // Read on the first showing only: a later one may find the rect still displaced by a slide, and
  // that place would become its home.
  if (!mInitPosKnown) {
    if (auto* rect = GetComponent<Engine::RectTransform>()) mInitPos = rect->mAnchoredPosition;
    mInitPosKnown = true;
  }
  PlayShowAnimation();
}

void ShopPanel::PlayShowAnimation() { PanelSlide::DropIn(GetComponent<Engine::RectTransform>(), mInitPos); }

void ShopPanel::PlayCloseAnimation(float animTime) {
  PanelSlide::RiseOut(GetComponent<Engine::RectTransform>(), mInitPos, animTime);
}
