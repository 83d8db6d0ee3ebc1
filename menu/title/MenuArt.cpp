/*
 * Draws the menu pictures in code and registers them in the sprite library under fixed names.
 * PaintAll drives the helpers, which layer shapes from back to front into textures. PaintLogoBoard
 * serves both the logo and the app icon, and PaintAppIcon returns its texture to the caller
 * instead of registering it. Coordinates start at the lower-left corner, so shadows move by a
 * negative y and a vertical gradient names its lower colour first.
 */
#include "menu/title/MenuArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/render/ArtPainter.h"
#include "engine/render/LetteringPainter.h"
#include "engine/render/ShapePainter.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/sdl/TextMaskPainter.h"
#include "menu/title/TitlePictures.h"

using namespace Engine;

namespace {

// Source-over copy of `src` with its lower-left corner at (x, y).
void Blit(Texture& dst, const Texture& src, int x, int y) {
  for (int sy = 0; sy < src.Height(); ++sy) {
    for (int sx = 0; sx < src.Width(); ++sx) {
      const Color s = src.GetPixelColor(sx, sy);
      // Skipping clear source pixels also keeps the division by `a` below from meeting zero.
      if (s.a <= 0) continue;
      const Color d = dst.GetPixelColor(x + sx, y + sy);
      // Colours are not premultiplied, so each channel is weighted by alpha and divided by the
      // combined alpha. White at 0.5 over black at 0.5 gives a = 0.75 and a channel of 0.5 / 0.75,
      // about 0.67.
      const float a = s.a + d.a * (1 - s.a);
      auto ch = [&](float sv, float dv) { return (sv * s.a + dv * d.a * (1 - s.a)) / a; };
      dst.SetPixelColor(x + sx, y + sy, {ch(s.r, d.r), ch(s.g, d.g), ch(s.b, d.b), a});
    }
  }
}

// A small board whose red block slides out of the exit, with its lower-left
// corner at (x, y) and 220 × 190 pixels times `s` big.
void PaintLogoBoard(Texture& target, float x, float y, float s) {
  ShapePainter painter(target);
  // Maps board units to target pixels: with x = 110 and s = 1, the exit's left edge at 204 lands
  // on 314. Radii and offsets do not pass through it and have to be multiplied by `s` on their
  // own.
  auto at = [&](Rect r) { return Rect{x + r.x * s, y + r.y * s, r.width * s, r.height * s}; };
  const Rect board = at({0, 0, 220, 190});
  painter.Fill(Shape::RoundedRect(board, 26 * s).Moved(0, -6 * s), Color{0, 0, 0, 0.35f}, 10 * s);
  painter.Fill(Shape::RoundedRect(board, 26 * s), Color::FromBytes(0x5D, 0x40, 0x37));
  const Rect inner = at({14, 14, 192, 162});
  painter.Fill(Shape::RoundedRect(inner, 14 * s), Color::FromBytes(0xF3, 0xE3, 0xC8));
  // The exit: a gap in the right wall.
  painter.Fill(Shape::RoundedRect(at({204, 75, 20, 46}), 4 * s), Color::FromBytes(0xFF, 0xE0, 0x82));
  // Shadow, dark body, then a lighter face inset by 2 units at the sides and top but 4 at the
  // bottom, which leaves a thicker dark edge below.
  auto block = [&](Rect local, Color c) {
    const Rect r = at(local);
    painter.Fill(Shape::RoundedRect(r, 10 * s).Moved(0, -3 * s), Color{0, 0, 0, 0.3f}, 4 * s);
    painter.Fill(Shape::RoundedRect(r, 10 * s), Color::Mix(c, Color::Black(), 0.3f));
    painter.Fill(Shape::RoundedRect({r.x + 2 * s, r.y + 4 * s, r.width - 4 * s, r.height - 6 * s}, 8 * s),
                 ShapePainter::VerticalGradient(r.y, Color::Mix(c, Color::Black(), 0.1f), r.yMax(),
                                                Color::Mix(c, Color::White(), 0.2f)));
  };
  // The parked blocks stay clear of the red one, which fills y 77 to 119: the upper two start at
  // 130, the purple one ends at 70, and the green one, though it reaches 104, ends at x 60, left
  // of the streaks.
  block({20, 130, 40, 40}, Color::FromBytes(0x42, 0xA5, 0xF5));
  block({64, 130, 84, 40}, Color::FromBytes(0xFF, 0xB3, 0x00));
  block({20, 20, 40, 84}, Color::FromBytes(0x66, 0xBB, 0x6A));
  block({154, 20, 40, 50}, Color::FromBytes(0xAB, 0x47, 0xBC));
  // The red block half out of the exit, with motion streaks behind it.
  for (int i = 0; i < 3; ++i) {
    // Streaks at y 86, 98 and 110 lie within the red block's height. Their left ends step back
    // from 84 to 68 and their right ends from 134 to 118, short of the block at 144.
    const float ly = 86 + static_cast<float>(i) * 12;
    // The rect has no height; it only carries the two end points through `at`.
    const Rect streak = at({84.0f - static_cast<float>(i) * 8, ly, 50, 0});
    painter.Fill(Shape::Segment({streak.x, streak.y}, {streak.xMax(), streak.y}, 4 * s), Color{1, 1, 1, 0.55f});
  }
  // Spans x 144 to 254, so 34 units stick out past the board's right edge at 220 and the target
  // needs room for them.
  block({144, 77, 110, 42}, ArtPainter::RedColor(0));
  const Rect tip = at({214, 88, 26, 20});
  painter.Fill(Shape::Polygon({{tip.x, tip.yMax()}, {tip.xMax(), tip.CenterY()}, {tip.x, tip.y}}), Color{1, 1, 1, 0.9f});
}

// The logo: the board over the game's name in lettering.
std::shared_ptr<Texture> PaintLogo() {
  const int w = 440, h = 360;
  auto logo = std::make_shared<Texture>(w, h);
  // 110 centres the 220-wide board in 440, and 150 + 190 leaves 20 pixels above it. The red
  // block's overhang ends at 364.
  PaintLogoBoard(*logo, 110, 150, 1);

  LetteringPainter::Style style;
  style.outlineWidth = 8;
  style.shadowOffset = 7;
  // Without a text mask the logo is the board alone.
  if (auto mask = TextMaskPainter::Paint("SHUNT", 104)) {
    auto word = LetteringPainter::Paint(*mask, style);
    Blit(*logo, *word, (w - word->Width()) / 2, 0);
  }
  return logo;
}

// The header of a group type: its colour, with rails running across.
std::shared_ptr<Texture> PaintGroupBackground(Color top, Color bottom) {
  const int w = 320, h = 120;
  auto bg = std::make_shared<Texture>(w, h);
  ShapePainter painter(*bg);
  painter.Fill(Shape::RoundedRect({0, 0, static_cast<float>(w), static_cast<float>(h)}, 0),
               ShapePainter::VerticalGradient(0, bottom, static_cast<float>(h), top));
  const Color rail = Color::Mix(bottom, Color::Black(), 0.25f);
  // The rails run 10 pixels past both sides so that their ends do not show.
  for (float y : {34.0f, 52.0f}) painter.Fill(Shape::Segment({-10, y}, {static_cast<float>(w) + 10, y}, 3), rail);
  // Cross pieces every 22 pixels, from y 28 to 58, which is 6 beyond each rail's line; the last
  // one, at x 314, runs past the right edge at 320.
  for (int x = 6; x < w; x += 22) {
    painter.Fill(Shape::RoundedRect({static_cast<float>(x), 28, 8, 30}, 2), Color{rail.r, rail.g, rail.b, 0.6f});
  }
  painter.Fill(Shape::RoundedRect({0, 0, static_cast<float>(w), 6}, 0), Color{0, 0, 0, 0.25f}, 4);
  return bg;
}

std::shared_ptr<Texture> PaintLevelTile(bool crowned) {
  const int w = 120, h = 164;
  auto tile = std::make_shared<Texture>(w, h);
  ShapePainter painter(*tile);
  const Rect body{4, 8, 112, 152};
  painter.Fill(Shape::RoundedRect(body, 20).Moved(0, -4), Color{0, 0, 0, 0.35f}, 6);
  const Color rim = crowned ? Color::FromBytes(0xE0, 0x9A, 0x10) : Color::FromBytes(0x8C, 0x6E, 0x5A);
  painter.Fill(Shape::RoundedRect(body, 20), rim);
  // Leaves 5 pixels of rim below and 4 on the other sides. The face's radius of 16 is the body's
  // 20 less those 4, so the curves stay parallel.
  const Rect face{body.x + 4, body.y + 5, body.width - 8, body.height - 9};
  const Color light = crowned ? Color::FromBytes(0xFF, 0xF1, 0xC0) : Color::FromBytes(0xFF, 0xF8, 0xEC);
  const Color dark = crowned ? Color::FromBytes(0xFF, 0xD5, 0x6A) : Color::FromBytes(0xEF, 0xE2, 0xCF);
  painter.Fill(Shape::RoundedRect(face, 16), ShapePainter::VerticalGradient(face.y, dark, face.yMax(), light));
  return tile;
}

std::shared_ptr<Texture> PaintProgressFill(Color color) {
  auto fill = std::make_shared<Texture>(64, 24);
  ShapePainter painter(*fill);
  // Radius 10 is half the height of 20, which makes the ends half circles.
  painter.Fill(Shape::RoundedRect({2, 2, 60, 20}, 10),
               ShapePainter::VerticalGradient(2, Color::Mix(color, Color::Black(), 0.15f), 22,
                                              Color::Mix(color, Color::White(), 0.3f)));
  painter.Fill(Shape::RoundedRect({8, 13, 48, 5}, 2.5f), Color{1, 1, 1, 0.35f});
  return fill;
}

// A board seen through frosted glass: what an icon shows until its preview
// is drawn.
std::shared_ptr<Texture> PaintPlaceholder() {
  const int size = 122;
  auto placeholder = std::make_shared<Texture>(size, size);
  ShapePainter painter(*placeholder);
  painter.Fill(Shape::RoundedRect({3, 3, 116, 116}, 10), Color::FromBytes(0xD9, 0xCC, 0xBA));
  // The patches neither touch each other nor leave the panel, so they still read as separate
  // blocks.
  const std::array<Rect, 5> blobs{Rect{12, 78, 46, 22}, Rect{66, 70, 22, 42}, Rect{14, 44, 50, 22},
                                  Rect{92, 20, 20, 60}, Rect{30, 12, 40, 22}};
  for (const Rect& r : blobs) painter.Fill(Shape::RoundedRect(r, 8), Color::FromBytes(0xBF, 0xB0, 0x9C), 6);
  return placeholder;
}

}  // namespace

std::shared_ptr<Texture> MenuArt::PaintAppIcon(int size) {
  auto icon = std::make_shared<Texture>(size, size);
  ShapePainter painter(*icon);
  const float n = static_cast<float>(size);
  const Rect tile{n * 0.04f, n * 0.04f, n * 0.92f, n * 0.92f};
  painter.Fill(Shape::RoundedRect(tile, n * 0.2f),
               ShapePainter::VerticalGradient(tile.y, Color::FromBytes(0x2B, 0x1E, 0x3F), tile.yMax(),
                                              Color::FromBytes(0x6B, 0x4A, 0x8E)));
  // The board is 220 wide plus the red block's overhang of about 40.
  const float s = n * 0.72f / 260.0f;
  // The 260 units take 0.72 of the width from 0.12 on, so the red block stays inside the tile,
  // which ends at 0.96. For a size of 260, `s` is 0.72 and the 190-unit height becomes 136.8
  // pixels, centred from y 61.6.
  PaintLogoBoard(*icon, n * 0.12f, (n - 190 * s) * 0.5f, s);
  icon->Apply();
  return icon;
}

void MenuArt::PaintAll(SpriteLibrary& library) {
  TitlePictures::Install(library);
  // The logo is registered first and stands for the whole set: once it is there, nothing below is
  // painted again. Install sits above this test and so runs on each call.
  if (library.Contains("Menu/Logo")) return;
  library.RegisterTexture("Menu/Logo", PaintLogo());
  // Each pair is the top colour, then the darker bottom one. The array takes its size from
  // kGroupBackgrounds, so raising that constant calls for more pairs here; the remaining ones
  // would be default colours.
  const std::array<std::pair<Color, Color>, kGroupBackgrounds> groups{{
      {Color::FromBytes(0x4F, 0xB3, 0xE8), Color::FromBytes(0x2A, 0x6F, 0xB8)},
      {Color::FromBytes(0x7C, 0xCF, 0x6E), Color::FromBytes(0x34, 0x8A, 0x4C)},
      {Color::FromBytes(0xF2, 0xA5, 0x4A), Color::FromBytes(0xB8, 0x5C, 0x22)},
      {Color::FromBytes(0xB0, 0x7C, 0xE8), Color::FromBytes(0x5E, 0x3A, 0xA8)},
  }};
  for (int i = 0; i < kGroupBackgrounds; ++i) {
    // These names count from 1, while the progress fills below count from 0 like the index of
    // RedColor.
    library.RegisterTexture("Menu/GroupBg_" + std::to_string(i + 1),
             PaintGroupBackground(groups[static_cast<size_t>(i)].first, groups[static_cast<size_t>(i)].second));
  }
  for (int i = 0; i < ArtPainter::kRedColorCount; ++i) {
    library.RegisterTexture("Menu/Progress_" + std::to_string(i), PaintProgressFill(ArtPainter::RedColor(i)), {11, 11, 11, 11});
  }
  {
    auto track = std::make_shared<Texture>(64, 24);
    ShapePainter painter(*track);
    // Both pills have their corner centres 12 pixels in (1 + 11 and 3 + 9), which gives an even
    // 2-pixel rim.
    painter.Fill(Shape::RoundedRect({1, 1, 62, 22}, 11), Color{0, 0, 0, 0.3f});
    painter.Fill(Shape::RoundedRect({3, 3, 58, 18}, 9), Color::FromBytes(0xD6, 0xC8, 0xB6));
    library.RegisterTexture("Menu/ProgressTrack", track, {12, 12, 12, 12});
  }
  library.RegisterTexture("Menu/LevelIcon", PaintLevelTile(false));
  library.RegisterTexture("Menu/LevelIconCrowned", PaintLevelTile(true));
  {
    auto frame = std::make_shared<Texture>(96, 96);
    ShapePainter painter(*frame);
    painter.Fill(Shape::RoundedRect({2, 2, 92, 92}, 24), Color{0, 0, 0, 0.28f});
    painter.Fill(Shape::RoundedRect({5, 5, 86, 86}, 21), Color{1, 1, 1, 0.10f});
    library.RegisterTexture("Menu/Frame", frame, {30, 30, 30, 30});
  }
  // A picture already registered under this name is kept.
  if (!library.Contains("LevelPreviews/mohukuai1")) library.RegisterTexture("LevelPreviews/mohukuai1", PaintPlaceholder());
  {
    // The banner's ribbon: a red band with folded ends, shaded like cloth.
    auto belt = std::make_shared<Texture>(640, 150);
    ShapePainter painter(*belt);
    const Color red = Color::FromBytes(0xD8, 0x32, 0x3A), dark = Color::FromBytes(0x8E, 0x1A, 0x22);
    for (bool left : {true, false}) {
      // The right tail mirrors the left one in the 640-pixel width: 640 - 4 = 636, 640 - 96 = 544
      // and 640 - 34 = 606. The notch at y 67 is midway between 22 and 112.
      const float x0 = left ? 4.0f : 636.0f, x1 = left ? 96.0f : 544.0f, notch = left ? 34.0f : 606.0f;
      painter.Fill(Shape::Polygon({{x0, 22}, {x1, 22}, {x1, 112}, {x0, 112}, {notch, 67}}), dark);
    }
    // Painted after the tails so that the band covers their inner 36 pixels; they show 14 pixels
    // below it, from y 22 against 36.
    painter.Fill(Shape::RoundedRect({60, 36, 520, 100}, 10).Moved(0, -5), Color{0, 0, 0, 0.35f}, 8);
    painter.Fill(Shape::RoundedRect({60, 36, 520, 100}, 10),
                 ShapePainter::VerticalGradient(36, Color::Mix(red, Color::Black(), 0.15f), 136,
                                                Color::Mix(red, Color::White(), 0.15f)));
    painter.Fill(Shape::RoundedRect({72, 46, 496, 80}, 6).Outline(2), Color{1, 0.85f, 0.6f, 0.7f});
    library.RegisterTexture("Menu/Belt", belt);
  }
  {
    // A white question mark, tinted by the image that shows it, like the icons.
    auto help = std::make_shared<Texture>(96, 96);
    if (auto mark = TextMaskPainter::Paint("?", 76)) {
      Blit(*help, *mark, (96 - mark->Width()) / 2, (96 - mark->Height()) / 2);
      // A second copy one pixel to the right thickens the strokes.
      Blit(*help, *mark, (96 - mark->Width()) / 2 + 1, (96 - mark->Height()) / 2);
    }
    library.RegisterTexture("Menu/HelpIcon", help);
  }
}
