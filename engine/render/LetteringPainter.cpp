/*
 * Builds painted lettering from a glyph mask by compositing four layers per pixel. Paint copies
 * the mask's alpha into a float plane padded by Margin, widens that plane into the outline with
 * Dilate, then blurs the outline into the shadow. The planes share one padded size, so the same
 * index addresses the same pixel in each. Layers go on from back to front: shadow, outline, letter
 * body, rim.
 */
#include "engine/render/LetteringPainter.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Engine {
namespace {

using Plane = std::vector<float>;

// Source-over for colours that are not premultiplied: channels are weighted by alpha, then divided
// by the resulting alpha. Two half-transparent layers give a = 0.5 + 0.5 × 0.5 = 0.75. The early
// return keeps two fully transparent inputs from dividing by zero.
Color Over(Color dst, Color src) {
  const float a = src.a + dst.a * (1 - src.a);
  if (a <= 0) return Color::Clear();
  auto mix = [&](float s, float d) { return (s * src.a + d * dst.a * (1 - src.a)) / a; };
  return {mix(src.r, dst.r), mix(src.g, dst.g), mix(src.b, dst.b), a};
}

// The largest coverage within `radius` of each pixel: a round, thick outline
// whose edge keeps the glyphs' anti-aliasing.
Plane Dilate(const Plane& in, int w, int h, float radius) {
  const int r = static_cast<int>(std::ceil(radius));
  struct Tap {
    int dx, dy;
    float weight;
  };
  std::vector<Tap> taps;
  for (int dy = -r; dy <= r; ++dy) {
    for (int dx = -r; dx <= r; ++dx) {
      const float d = std::sqrt(static_cast<float>(dx * dx + dy * dy));
      // The weight fades over one pixel around the radius: for radius 5 it is 1 at distance 4.5,
      // 0.5 at 5 and 0 from 5.5 on.
      const float weight = std::clamp(radius + 0.5f - d, 0.0f, 1.0f);
      if (weight > 0) taps.push_back({dx, dy, weight});
    }
  }
  Plane out(in.size(), 0.0f);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const float here = in[static_cast<size_t>(y * w + x)];
      if (here <= 0) continue;
      for (const Tap& t : taps) {
        const int nx = x + t.dx, ny = y + t.dy;
        if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
        float& o = out[static_cast<size_t>(ny * w + nx)];
        // Taking the maximum instead of a sum keeps overlapping taps from piling up beyond the
        // glyph's own coverage.
        o = std::max(o, here * t.weight);
      }
    }
  }
  return out;
}

// A box blur run twice each way, close enough to a gaussian for a shadow.
Plane Blur(const Plane& in, int w, int h, int radius) {
  if (radius <= 0) return in;
  Plane a = in, b(in.size());
  for (int pass = 0; pass < 2; ++pass) {
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        float sum = 0;
        // Clamping repeats the border pixel, so the divisor stays 2 * radius + 1 at the edges too.
        for (int k = -radius; k <= radius; ++k) sum += a[static_cast<size_t>(y * w + std::clamp(x + k, 0, w - 1))];
        b[static_cast<size_t>(y * w + x)] = sum / static_cast<float>(2 * radius + 1);
      }
    }
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        float sum = 0;
        for (int k = -radius; k <= radius; ++k) sum += b[static_cast<size_t>(std::clamp(y + k, 0, h - 1) * w + x)];
        a[static_cast<size_t>(y * w + x)] = sum / static_cast<float>(2 * radius + 1);
      }
    }
  }
  return a;
}

}  // namespace

int LetteringPainter::Margin(const Style& style) {
  // Softness counts twice because Blur spreads by its radius in each of two passes. The default
  // style gives 5 + 5 + 2 × 3 = 16, plus 2 spare pixels: 18 per side.
  return static_cast<int>(std::ceil(style.outlineWidth + style.shadowOffset + 2 * style.shadowSoftness)) + 2;
}

std::shared_ptr<Texture> LetteringPainter::Paint(const Texture& mask, const Style& style) {
  const int m = Margin(style);
  const int w = mask.Width() + 2 * m, h = mask.Height() + 2 * m;
  Plane fill(static_cast<size_t>(w * h), 0.0f);
  for (int y = 0; y < mask.Height(); ++y) {
    for (int x = 0; x < mask.Width(); ++x) {
      fill[static_cast<size_t>((y + m) * w + x + m)] = static_cast<float>(mask.GetPixel(x, y).a) / 255.0f;
    }
  }
  const Plane outline = Dilate(fill, w, h, style.outlineWidth);
  const Plane shadow = Blur(outline, w, h, static_cast<int>(std::lround(style.shadowSoftness)));
  const int shift = static_cast<int>(std::lround(style.shadowOffset));
  // The letters' box, for the gradient: top of the glyphs to their bottom.
  const float y0 = static_cast<float>(m), y1 = static_cast<float>(m + mask.Height());

  auto picture = std::make_shared<Texture>(w, h);
  for (int y = 0; y < h; ++y) {
    // Rows run upwards, so t is 0 at the lowest mask row; the clamp holds the end colours in the
    // padding.
    const float t = std::clamp((static_cast<float>(y) - y0) / std::max(1.0f, y1 - y0), 0.0f, 1.0f);
    const Color body{style.bottom.r + (style.top.r - style.bottom.r) * t,
                     style.bottom.g + (style.top.g - style.bottom.g) * t,
                     style.bottom.b + (style.top.b - style.bottom.b) * t, 1};
    for (int x = 0; x < w; ++x) {
      const size_t i = static_cast<size_t>(y * w + x);
      Color c = Color::Clear();
      // Reading the shadow plane `shift` rows higher makes the shadow appear that much lower.
      const int sy = y + shift;
      if (sy < h) {
        Color s = style.shadow;
        s.a *= shadow[static_cast<size_t>(sy * w + x)];
        c = Over(c, s);
      }
      Color o = style.outline;
      o.a *= outline[i];
      c = Over(c, o);
      Color f = body;
      f.a = fill[i];
      c = Over(c, f);
      // Where the letter's coverage falls off just above, light catches the edge.
      const float above = y + 2 < h ? fill[static_cast<size_t>((y + 2) * w + x)] : 0.0f;
      // Inside a solid stroke the difference is 0 and no rim is added; full coverage with nothing
      // two rows up gets 0.8 of the rim's alpha.
      if (fill[i] > 0 && above < fill[i]) {
        Color r = style.rim;
        r.a *= (fill[i] - above) * 0.8f;
        c = Over(c, r);
      }
      picture->SetPixelColor(x, y, c);
    }
  }
  picture->Apply();
  return picture;
}

}  // namespace Engine
