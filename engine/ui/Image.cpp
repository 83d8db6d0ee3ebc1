/*
 * Draws a sprite, or a plain colour without one, and decides which points hit it. Hits pass the
 * inherited rectangle test first, then optionally an alpha test on the sprite's texture.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace Engine {

// mSizeDelta equals the full size only while both anchors coincide; with stretched anchors their
// span is added to it.
void Image::SetNativeSize() {
  if (!mSprite) return;
  if (RectTransform* rect = GetRectTransform()) {
    rect->mSizeDelta = {static_cast<float>(mSprite->Region().width), static_cast<float>(mSprite->Region().height)};
  }
}

void Image::Draw(DrawList& list, const Rect& screenRect, float scale) {
  if (!mSprite) {
    list.AddSolid(screenRect, mColor);
    return;
  }
  Rect target = screenRect;
  if (mPreserveAspect && mSprite->Region().height > 0) {
    const float aspect = static_cast<float>(mSprite->Region().width) / static_cast<float>(mSprite->Region().height);
    // Largest size of the sprite's shape that fits: a 200 by 100 sprite in a 100 by 100 target
    // gives w 100, h 50, centred.
    const float w = std::min(target.width, target.height * aspect);
    const float h = w / aspect;
    target = {target.CenterX() - w * 0.5f, target.CenterY() - h * 0.5f, w, h};
  }
  list.AddSprite(*mSprite, target, mColor, mType == Type::Sliced, scale);
}

bool Image::HitTest(Vector2 p) const {
  if (!Graphic::HitTest(p)) return false;
  if (mAlphaHitTestMinimumThreshold <= 0 || !mSprite) return true;
  // No null check is needed here, since Graphic::HitTest has already failed without a
  // RectTransform.
  const Rect r = GetRectTransform()->GetCanvasRect();
  const RectInt& region = mSprite->Region();
  const int x = region.x + static_cast<int>((p.x - r.x) / r.width * static_cast<float>(region.width));
  const int y = region.y + static_cast<int>((p.y - r.y) / r.height * static_cast<float>(region.height));
  return mSprite->GetTexture()->GetPixelColor(x, y).a >= mAlphaHitTestMinimumThreshold;
}

}  // namespace Engine
