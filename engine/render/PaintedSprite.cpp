/*
 * Allocates a texture, binds a painter to it and registers that same shared texture, not a copy,
 * with a library.
 */
#include "engine/render/PaintedSprite.h"

#include "engine/render/SpriteLibrary.h"

namespace Engine {

PaintedSprite::PaintedSprite(int width, int height)
    : mTexture(std::make_shared<Texture>(width, height)), mPainter(*mTexture) {}

void PaintedSprite::Register(SpriteLibrary& library, const std::string& name, Sprite::Border border) {
  library.RegisterTexture(name, mTexture, border);
}

}  // namespace Engine
