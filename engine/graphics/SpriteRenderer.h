#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Color.h"
#include "engine/render/Rect.h"
#include "engine/render/Sprite.h"

namespace Engine {

// Draws a sprite at its object's position and scale in the world. Renderers
// are drawn by sorting order, then from far (high z) to near, then in tree
// order; the colour tints the picture.
class SpriteRenderer : public Component {
 public:
  std::shared_ptr<Sprite> mSprite;
  Color mColor = Color::White();
  int mSortingOrder = 0;
  bool mFlipX = false;
  bool mFlipY = false;

  // The picture's rectangle in world units (x, y of its lower-left corner);
  // empty without a sprite.
  Rect GetBounds() const;
  bool IsVisible() const;
};

}  // namespace Engine
