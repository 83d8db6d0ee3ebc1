/*
 * Scales a texture by walking the output pixels and gathering for each one a colour from the
 * source, through one of three samplers: nearest pixel, four-pixel blend or area average. The two
 * blending samplers sum into a shared alpha-weighted accumulator and divide at the end. The
 * in-place variant builds a complete second texture first, then moves its pixels into the
 * caller's.
 */
#include "engine/render/TextureResizer.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// Sums of channel times alpha times weight. Half an opaque red (255, 0, 0, 255) and half a
// transparent black give a = 127.5 and r = 255 * 127.5, so red resolves to 255 and alpha to 128:
// the edge fades but stays pure red.
struct Premultiplied {
  float r = 0, g = 0, b = 0, a = 0;
  void Add(Color32 c, float weight) {
    const float wa = weight * c.a;
    r += c.r * wa;
    g += c.g * wa;
    b += c.b * wa;
    a += wa;
  }
  Color32 Resolve(float totalWeight) const {
    // With no alpha gathered there is no colour to recover, and dividing by a would be a division
    // by zero.
    if (a <= 0.0f || totalWeight <= 0.0f) return {};
    auto channel = [](float v) { return static_cast<uint8_t>(std::clamp(v + 0.5f, 0.0f, 255.0f)); };
    return {channel(r / a), channel(g / a), channel(b / a), channel(a / totalWeight)};
  }
};

Color32 Nearest(const Texture& src, float u, float v) {
  const int x = std::clamp(static_cast<int>(u * static_cast<float>(src.Width())), 0, src.Width() - 1);
  const int y = std::clamp(static_cast<int>(v * static_cast<float>(src.Height())), 0, src.Height() - 1);
  return src.GetPixel(x, y);
}

Color32 Bilinear(const Texture& src, float u, float v) {
  // The half pixel shift puts pixel centres on whole numbers. Enlarging 2 pixels to 4, output 1
  // has u = 0.375, so fx = 0.25 and it takes three quarters of pixel 0 and a quarter of pixel 1.
  const float fx = std::clamp(u * static_cast<float>(src.Width()) - 0.5f, 0.0f, static_cast<float>(src.Width() - 1));
  const float fy = std::clamp(v * static_cast<float>(src.Height()) - 0.5f, 0.0f, static_cast<float>(src.Height() - 1));
  const int x0 = static_cast<int>(fx);
  const int y0 = static_cast<int>(fy);
  const int x1 = std::min(x0 + 1, src.Width() - 1);
  const int y1 = std::min(y0 + 1, src.Height() - 1);
  const float tx = fx - static_cast<float>(x0);
  const float ty = fy - static_cast<float>(y0);
  Premultiplied sum;
  sum.Add(src.GetPixel(x0, y0), (1 - tx) * (1 - ty));
  sum.Add(src.GetPixel(x1, y0), tx * (1 - ty));
  sum.Add(src.GetPixel(x0, y1), (1 - tx) * ty);
  sum.Add(src.GetPixel(x1, y1), tx * ty);
  return sum.Resolve(1.0f);
}

// Average of the source area [x0, x1) × [y0, y1) in pixels, with partial
// pixels at the borders weighted by how much of them is covered.
Color32 AreaAverage(const Texture& src, float x0, float x1, float y0, float y1) {
  Premultiplied sum;
  float total = 0;
  // Shrinking 3 pixels to 2, output 0 covers [0, 1.5): pixel 0 weighs 1 and pixel 1 weighs 0.5.
  // Float rounding may push the end slightly past the image, hence the clamped reads.
  for (int y = static_cast<int>(std::floor(y0)); y < static_cast<int>(std::ceil(y1)); ++y) {
    const float wy = std::min(y1, static_cast<float>(y + 1)) - std::max(y0, static_cast<float>(y));
    for (int x = static_cast<int>(std::floor(x0)); x < static_cast<int>(std::ceil(x1)); ++x) {
      const float wx = std::min(x1, static_cast<float>(x + 1)) - std::max(x0, static_cast<float>(x));
      const float w = wx * wy;
      if (w <= 0) continue;
      sum.Add(src.GetPixel(std::clamp(x, 0, src.Width() - 1), std::clamp(y, 0, src.Height() - 1)), w);
      total += w;
    }
  }
  return sum.Resolve(total);
}

}  // namespace

Texture TextureResizer::Resized(const Texture& source, int width, int height, FilterMode mode) {
  Texture out(width, height);
  out.SetName(source.Name());
  out.SetFilter(source.Filter());
  if (source.Width() == 0 || source.Height() == 0) return out;
  // Source pixels per output pixel; above 1 on either axis selects the area average for both.
  const float sx = static_cast<float>(source.Width()) / static_cast<float>(std::max(1, width));
  const float sy = static_cast<float>(source.Height()) / static_cast<float>(std::max(1, height));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(width);
      const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(height);
      Color32 c;
      if (mode == FilterMode::Point) {
        c = Nearest(source, u, v);
      } else if (sx > 1.0f || sy > 1.0f) {
        c = AreaAverage(source, static_cast<float>(x) * sx, static_cast<float>(x + 1) * sx, static_cast<float>(y) * sy,
                        static_cast<float>(y + 1) * sy);
      } else {
        c = Bilinear(source, u, v);
      }
      out.SetPixel(x, y, c);
    }
  }
  return out;
}

void TextureResizer::Resize(Texture& texture, int width, int height, FilterMode mode) {
  // Must be finished before Reinitialize, which wipes the pixels it reads from.
  Texture resized = Resized(texture, width, height, mode);
  texture.Reinitialize(width, height);
  texture.SetPixels(std::move(resized.MutablePixels()));
  texture.Apply();
}

}  // namespace Engine
