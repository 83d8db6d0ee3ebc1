/*
 * Plays a draw list back on an SDL renderer, command by command in list order, so later commands
 * cover earlier ones. Textures are copied to SDL once and reused: one cache holds whole images by
 * address, the other holds resized cut-outs used when drawing in software. A draw counter stamps
 * the resized copies, and a sweep every 120 draws frees what has gone stale. The renderer and the
 * optional software surface are borrowed and must outlive the drawer.
 */
#include "engine/sdl/SdlDrawer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/render/TextureResizer.h"

namespace Engine {
namespace {

SDL_BlendMode InvertBlend() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE_MINUS_DST_COLOR, SDL_BLENDFACTOR_ZERO, SDL_BLENDOPERATION_ADD,
                                    SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
}

// Rounds to the nearest step: 0.5 gives 127.5 + 0.5 = 128. Values outside 0 to 1 are clamped
// first, as they would not fit a byte.
Uint8 Byte(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

}  // namespace

SdlDrawer::SdlDrawer(SDL_Renderer* renderer, const std::string& fontPath, SDL_Surface* softwareTarget)
    : mRenderer(renderer), mSoftwareTarget(softwareTarget), mText(renderer, fontPath) {}

SdlDrawer::~SdlDrawer() {
  for (auto& [key, uploaded] : mTextures) SDL_DestroyTexture(uploaded.texture);
  for (auto& [key, scaled] : mScaled) SDL_DestroyTexture(scaled.texture);
}

int SdlDrawer::OutputWidth() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(mRenderer, &w, &h);
  return w;
}

int SdlDrawer::OutputHeight() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(mRenderer, &w, &h);
  return h;
}

// A hit needs the same living texture and the same version. If only the version changed, the SDL
// texture is kept and refilled; a new owner or size needs a new one. Null when SDL cannot create
// it.
SDL_Texture* SdlDrawer::TextureFor(const std::shared_ptr<const Texture>& texture) {
  Uploaded& entry = mTextures[texture.get()];
  // The same address may now belong to a new texture; the weak pointer tells.
  const bool sameOwner = !entry.owner.expired() && entry.owner.lock() == texture;
  if (entry.texture && sameOwner && entry.version == texture->Version()) return entry.texture;
  if (entry.texture && (!sameOwner || entry.width != texture->Width() || entry.height != texture->Height())) {
    SDL_DestroyTexture(entry.texture);
    entry.texture = nullptr;
  }
  if (!entry.texture) {
    entry.texture = SDL_CreateTexture(mRenderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, texture->Width(),
                                      texture->Height());
    if (!entry.texture) return nullptr;
    SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
  }
  SDL_SetTextureScaleMode(entry.texture,
                          texture->Filter() == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
  // SDL rows run downwards, ours upwards: upload the rows flipped.
  const int w = texture->Width(), h = texture->Height();
  std::vector<Color32> flipped(static_cast<size_t>(w) * h);
  for (int row = 0; row < h; ++row) {
    std::copy_n(texture->Pixels().begin() + static_cast<ptrdiff_t>(row) * w, w,
                flipped.begin() + static_cast<ptrdiff_t>(h - 1 - row) * w);
  }
  SDL_UpdateTexture(entry.texture, nullptr, flipped.data(), w * 4);
  // A weak reference: the cache does not keep the image alive, and its expiry tells the sweep to
  // free the copy.
  entry.owner = texture;
  entry.version = texture->Version();
  entry.width = w;
  entry.height = h;
  ++mUploads;
  return entry.texture;
}

// Returns the quad's source area resized to exactly width by height. The key names all that the
// copy was made for: version 17 of a 32 by 32 picture drawn whole at 48 by 48 ends in
// ":17:0,0,32,32:48x48". New pixels bring a new version and so a new key, and the old copy waits
// for the sweep.
SDL_Texture* SdlDrawer::ScaledFor(const DrawQuad& q, int width, int height) {
  const RectInt& r = q.source;
  std::string key = std::to_string(reinterpret_cast<uintptr_t>(q.texture.get())) + ':' +
                    std::to_string(q.texture->Version()) + ':' + std::to_string(r.x) + ',' + std::to_string(r.y) + ',' +
                    std::to_string(r.width) + ',' + std::to_string(r.height) + ':' + std::to_string(width) + 'x' +
                    std::to_string(height);
  auto it = mScaled.find(key);
  if (it == mScaled.end()) {
    // The area is cut out before resizing, so that filtering at its edges cannot mix in
    // neighbouring pixels of the larger image.
    Texture region(r.width, r.height);
    for (int y = 0; y < r.height; ++y) {
      for (int x = 0; x < r.width; ++x) region.SetPixel(x, y, q.texture->GetPixel(r.x + x, r.y + y));
    }
    const Texture sized = TextureResizer::Resized(region, width, height, q.texture->Filter());
    std::vector<Color32> rows(sized.Pixels().size());
    for (int y = 0; y < height; ++y) {
      std::copy_n(sized.Pixels().begin() + static_cast<ptrdiff_t>(y) * width, width,
                  rows.begin() + static_cast<ptrdiff_t>(height - 1 - y) * width);
    }
    SDL_Texture* texture = SDL_CreateTexture(mRenderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_UpdateTexture(texture, nullptr, rows.data(), width * 4);
    it = mScaled.emplace(std::move(key), Scaled{texture, 0}).first;
  }
  // Stamped on hits as well, so a copy in steady use outlives the sweeps.
  it->second.lastUsed = mFrames;
  return it->second.texture;
}

void SdlDrawer::DrawQuadCommand(const DrawQuad& q) {
  const SDL_FRect dst{q.target.x, q.target.y, q.target.width, q.target.height};
  if (!q.texture) {
    SDL_SetRenderDrawBlendMode(mRenderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(mRenderer, Byte(q.tint.r), Byte(q.tint.g), Byte(q.tint.b), Byte(q.tint.a));
    SDL_RenderFillRectF(mRenderer, &dst);
    return;
  }
  // Upright software quads that change size use a copy resized beforehand, which keeps the
  // resizer's area averaging. Rotated, mirrored and unscaled ones, and those whose copy cannot be
  // made, go through the ordinary path below.
  if (mSoftwareTarget && q.angleDegrees == 0 && !q.flipX && !q.flipY) {
    const int w = static_cast<int>(std::lround(q.target.width)), h = static_cast<int>(std::lround(q.target.height));
    // Judged on whole pixels: a source 32 wide shown at 32.3 counts as unscaled, at 47.6 as scaled
    // to 48.
    const bool scaled = w != q.source.width || h != q.source.height;
    if (scaled && w > 0 && h > 0 && w <= 4096 && h <= 4096) {
      if (SDL_Texture* sized = ScaledFor(q, w, h)) {
        // Tint is applied when drawing, so one cached copy serves quads of different tints. SDL
        // keeps these values on the texture, so they are set anew each time.
        SDL_SetTextureColorMod(sized, Byte(q.tint.r), Byte(q.tint.g), Byte(q.tint.b));
        SDL_SetTextureAlphaMod(sized, Byte(q.tint.a));
        const SDL_Rect at{static_cast<int>(std::lround(q.target.x)), static_cast<int>(std::lround(q.target.y)), w, h};
        SDL_RenderCopy(mRenderer, sized, nullptr, &at);
        return;
      }
    }
  }
  SDL_Texture* texture = TextureFor(q.texture);
  if (!texture) return;
  // Source areas count from the bottom and the uploaded rows from the top. In a texture 64 high,
  // an area at y = 0 with height 16 starts at SDL row 48.
  const SDL_Rect src{q.source.x, q.texture->Height() - (q.source.y + q.source.height), q.source.width,
                     q.source.height};
  SDL_SetTextureColorMod(texture, Byte(q.tint.r), Byte(q.tint.g), Byte(q.tint.b));
  SDL_SetTextureAlphaMod(texture, Byte(q.tint.a));
  const int flip = (q.flipX ? SDL_FLIP_HORIZONTAL : 0) | (q.flipY ? SDL_FLIP_VERTICAL : 0);
  SDL_RenderCopyExF(mRenderer, texture, &src, &dst, q.angleDegrees, nullptr, static_cast<SDL_RendererFlip>(flip));
}

void SdlDrawer::DrawLineCommand(const DrawLine& line) {
  if (line.invert) {
    // SDL refuses a blend mode the renderer lacks. Then the pixels are inverted by hand if there
    // is a surface to reach, or else the line is drawn in its own colour.
    if (SDL_SetRenderDrawBlendMode(mRenderer, InvertBlend()) == 0) {
      SDL_SetRenderDrawColor(mRenderer, 255, 255, 255, 255);
      SDL_RenderDrawLineF(mRenderer, line.x0, line.y0, line.x1, line.y1);
      return;
    }
    if (mSoftwareTarget) {
      InvertPixels(line);
      return;
    }
  }
  SDL_SetRenderDrawBlendMode(mRenderer, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(mRenderer, Byte(line.color.r), Byte(line.color.g), Byte(line.color.b), Byte(line.color.a));
  SDL_RenderDrawLineF(mRenderer, line.x0, line.y0, line.x1, line.y1);
}

// The software renderer has no custom blending; invert the target's pixels
// along the line directly (after everything drawn so far has landed).
void SdlDrawer::InvertPixels(const DrawLine& line) {
  SDL_RenderFlush(mRenderer);
  SDL_Surface* s = mSoftwareTarget;
  if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
  int x0 = static_cast<int>(std::lround(line.x0)), y0 = static_cast<int>(std::lround(line.y0));
  const int x1 = static_cast<int>(std::lround(line.x1)), y1 = static_cast<int>(std::lround(line.y1));
  const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
  const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
  // Bresenham's walk: err decides whether the next step moves along x, y or both. From (0, 0) to
  // (3, 1) it starts at 3 - 1 = 2 and visits (0, 0), (1, 0), (2, 1), (3, 1). No pixel comes up
  // twice, which matters because a second inversion would undo the first.
  int err = dx + dy;
  while (true) {
    // Pixels off the surface are skipped while the walk goes on, so a line may start or end
    // outside.
    if (x0 >= 0 && y0 >= 0 && x0 < s->w && y0 < s->h) {
      auto* px = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + static_cast<ptrdiff_t>(y0) * s->pitch) + x0;
      // Flips the colour bits and keeps the alpha bits: a channel of 0x30 becomes 0xCF.
      const Uint32 alphaMask = s->format->Amask;
      *px = (~*px & ~alphaMask) | (*px & alphaMask);
    }
    if (x0 == x1 && y0 == y1) break;
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x0 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y0 += sy;
    }
  }
  if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
}

void SdlDrawer::Draw(const DrawList& list) {
  const Color bg = list.Background();
  // A clip left on the renderer would confine the background fill.
  SDL_RenderSetClipRect(mRenderer, nullptr);
  SDL_SetRenderDrawBlendMode(mRenderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(mRenderer, Byte(bg.r), Byte(bg.g), Byte(bg.b), 255);
  // Fills the viewport only (a clear would paint a letterboxed window's bars).
  SDL_RenderFillRect(mRenderer, nullptr);
  for (const auto& command : list.Commands()) {
    if (const auto* quad = std::get_if<DrawQuad>(&command)) {
      DrawQuadCommand(*quad);
    } else if (const auto* text = std::get_if<DrawText>(&command)) {
      mText.Draw(*text);
    } else if (const auto* line = std::get_if<DrawLine>(&command)) {
      DrawLineCommand(*line);
    } else if (const auto* clip = std::get_if<DrawClip>(&command)) {
      if (clip->enabled) {
        const SDL_Rect r{static_cast<int>(std::floor(clip->rect.x)), static_cast<int>(std::floor(clip->rect.y)),
                         static_cast<int>(std::ceil(clip->rect.width)), static_cast<int>(std::ceil(clip->rect.height))};
        SDL_RenderSetClipRect(mRenderer, &r);
      } else {
        SDL_RenderSetClipRect(mRenderer, nullptr);
      }
    }
  }
  // Clipping must not leak into what is drawn next on this renderer, and the flush lands queued
  // commands before others touch the target.
  SDL_RenderSetClipRect(mRenderer, nullptr);
  SDL_RenderFlush(mRenderer);
  mText.EndFrame();
  if (++mFrames % 120 == 0) DropExpiredTextures();
}

void SdlDrawer::DropExpiredTextures() {
  for (auto it = mScaled.begin(); it != mScaled.end();) {
    // A copy last used at count 0 survives the sweep at 120, as 120 is not more than 120, and goes
    // at 240.
    if (mFrames - it->second.lastUsed > 120) {
      SDL_DestroyTexture(it->second.texture);
      it = mScaled.erase(it);
    } else {
      ++it;
    }
  }
  for (auto it = mTextures.begin(); it != mTextures.end();) {
    // No shared pointer to the image is left, so nothing can ask for this copy again.
    if (it->second.owner.expired()) {
      SDL_DestroyTexture(it->second.texture);
      it = mTextures.erase(it);
    } else {
      ++it;
    }
  }
}

RgbImage SdlDrawer::ReadRgb() const {
  RgbImage image;
  image.width = OutputWidth();
  image.height = OutputHeight();
  image.bytes.resize(static_cast<size_t>(image.width) * image.height * 3);
  if (SDL_RenderReadPixels(mRenderer, nullptr, SDL_PIXELFORMAT_RGB24, image.bytes.data(), image.width * 3) != 0) {
    // A failed read gives a black picture of the full size, so callers still get width, height and
    // bytes that agree.
    image.bytes.assign(image.bytes.size(), 0);
  }
  return image;
}

}  // namespace Engine
