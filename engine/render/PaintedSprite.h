#pragma once

#include <memory>
#include <string>

#include "engine/render/ShapePainter.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace Engine {

class SpriteLibrary;

// A blank texture with a shape painter over it: the start-up paints a piece
// of art on it, then hands it to a sprite library under its resource name.
class PaintedSprite {
 public:
  PaintedSprite(int width, int height);
  PaintedSprite(const PaintedSprite&) = delete;
  PaintedSprite& operator=(const PaintedSprite&) = delete;

  ShapePainter& P() { return mPainter; }
  void Register(SpriteLibrary& library, const std::string& name, Sprite::Border border = {});

 private:
  std::shared_ptr<Texture> mTexture;
  ShapePainter mPainter;
};

}  // namespace Engine
