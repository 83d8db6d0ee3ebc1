#pragma once

#include <memory>
#include <string>

#include "engine/render/Rect.h"
#include "engine/render/Texture.h"

namespace Engine {

// A region of a texture with a pivot and a scale: `pixelsPerUnit` pixels
// make one world unit. The pivot is in 0..1 of the region, (0.5, 0.5) the
// centre. Sprites share their texture, so repainting it shows everywhere.
class Sprite {
 public:
  Sprite(std::shared_ptr<Texture> texture, RectInt region, float pivotX = 0.5f, float pivotY = 0.5f,
         float pixelsPerUnit = 100.0f);
  // The whole texture, centred, 100 pixels per unit.
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, float pixelsPerUnit = 100.0f);

  const std::shared_ptr<Texture>& GetTexture() const { return mTexture; }
  const RectInt& Region() const { return mRegion; }
  float PivotX() const { return mPivotX; }
  float PivotY() const { return mPivotY; }
  float PixelsPerUnit() const { return mPixelsPerUnit; }
  const std::string& Name() const { return mName; }
  void SetName(std::string name) { mName = std::move(name); }

  // Insets in pixels that stay unscaled when the sprite is drawn sliced
  // (panels and buttons keep their round corners at any size).
  struct Border {
    float left = 0, bottom = 0, right = 0, top = 0;
    bool IsZero() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
  };
  const Border& GetBorder() const { return mBorder; }
  void SetBorder(Border border) { mBorder = border; }

  // Size in world units and the rectangle it covers around its pivot.
  float WorldWidth() const { return static_cast<float>(mRegion.width) / mPixelsPerUnit; }
  float WorldHeight() const { return static_cast<float>(mRegion.height) / mPixelsPerUnit; }
  Rect LocalBounds() const { return {-mPivotX * WorldWidth(), -mPivotY * WorldHeight(), WorldWidth(), WorldHeight()}; }

 private:
  std::shared_ptr<Texture> mTexture;
  RectInt mRegion;
  float mPivotX;
  float mPivotY;
  float mPixelsPerUnit;
  std::string mName;
  Border mBorder;
};

}  // namespace Engine
