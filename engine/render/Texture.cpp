/*
 * Stores pixels row by row in one vector whose length stays width × height; reads and writes
 * outside the picture are harmless no-ops or defaults.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <atomic>

namespace Engine {

// One atomic counter serves all textures, so no two calls get the same number; the first is 1.
uint64_t Texture::NextVersion() {
  static std::atomic<uint64_t> counter{0};
  return ++counter;
}

Texture::Texture(int width, int height, Color32 fill)
    : mWidth(std::max(0, width)), mHeight(std::max(0, height)), mPixels(static_cast<size_t>(mWidth) * mHeight, fill) {}

Color32 Texture::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= mWidth || y >= mHeight) return {};
  return mPixels[static_cast<size_t>(y) * mWidth + x];
}

void Texture::SetPixel(int x, int y, Color32 color) {
  if (x < 0 || y < 0 || x >= mWidth || y >= mHeight) return;
  mPixels[static_cast<size_t>(y) * mWidth + x] = color;
}

void Texture::Fill(Color32 color) { std::fill(mPixels.begin(), mPixels.end(), color); }

void Texture::SetPixels(std::vector<Color32> pixels) {
  // A list of the wrong length is ignored, since indexing relies on the size.
  if (pixels.size() != mPixels.size()) return;
  mPixels = std::move(pixels);
}

void Texture::Reinitialize(int width, int height) {
  mWidth = std::max(0, width);
  mHeight = std::max(0, height);
  // Old pixels are discarded, not rescaled.
  mPixels.assign(static_cast<size_t>(mWidth) * mHeight, Color32{});
}

}  // namespace Engine
