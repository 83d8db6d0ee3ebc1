#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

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
  // A turn of the picture about its centre, counter-clockwise.
  float mAngleDegrees = 0;
  // Named values of the sprite's material: "_ClipLeft", "_ClipRight",
  // "_ClipTop", "_ClipBottom" (a viewport rectangle the sprite is cut to)
  // and "_ScrollX", "_ScrollY" (a wrapped offset of the picture, in whole
  // pictures) are honoured when the frame is composed.
  std::map<std::string, float, std::less<>> mMaterialValues;
  void SetMaterialFloat(std::string_view name, float value);
  float GetMaterialFloat(std::string_view name, float fallback = 0) const;
  bool HasMaterialFloat(std::string_view name) const { return mMaterialValues.find(name) != mMaterialValues.end(); }

  // The picture's rectangle in world units (x, y of its lower-left corner);
  // empty without a sprite.
  Rect GetBounds() const;
  bool IsVisible() const;
};

}  // namespace Engine
