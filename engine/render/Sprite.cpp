/*
 * Builds sprites over a shared texture, taking their initial name from it.
 */
#include "engine/render/Sprite.h"

#include <algorithm>

namespace Engine {

// The scale has a small positive floor because world sizes divide by it.
Sprite::Sprite(std::shared_ptr<Texture> texture, RectInt region, float pivotX, float pivotY, float pixelsPerUnit)
    : mTexture(std::move(texture)),
      mRegion(region),
      mPivotX(pivotX),
      mPivotY(pivotY),
      mPixelsPerUnit(std::max(pixelsPerUnit, 0.0001f)) {
  if (mTexture) mName = mTexture->Name();
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, float pixelsPerUnit) {
  // The size is read before the texture is moved away; a null texture gives an empty region.
  const RectInt whole{0, 0, texture ? texture->Width() : 0, texture ? texture->Height() : 0};
  return std::make_shared<Sprite>(std::move(texture), whole, 0.5f, 0.5f, pixelsPerUnit);
}

}  // namespace Engine
