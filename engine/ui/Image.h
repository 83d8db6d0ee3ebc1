#pragma once

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace Engine {

// A sprite (or a plain colour without one) in the element's rectangle.
// Sliced images keep the sprite's border unscaled; a hit-test threshold
// above 0 lets clicks through where the picture's alpha is below it.
class Image : public Graphic {
 public:
  enum class Type { Simple, Sliced };

  std::shared_ptr<Sprite> mSprite;
  Type mType = Type::Simple;
  bool mPreserveAspect = false;
  float mAlphaHitTestMinimumThreshold = 0;

  // Sizes the rectangle to the sprite's pixels (one pixel per canvas unit).
  void SetNativeSize();
  void Draw(DrawList& list, const Rect& screenRect, float scale) override;
  bool HitTest(Vector2 canvasPoint) const override;
};

}  // namespace Engine
