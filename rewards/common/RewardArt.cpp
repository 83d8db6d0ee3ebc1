/*
 * Paints the reward pictures from shapes and registers each under kPrefix. Every painter works on
 * its own canvas from back to front: a soft shadow, a rim in a darker or contrasting colour, the
 * body shrunk by a few units so that the rim shows, then the details. The y axis points up, so
 * shadows move by a negative y and a gradient names its lower colour first. PaintAll runs the
 * painters once for a library, and Find reads the results by short name.
 */
#include "rewards/common/RewardArt.h"

#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "engine/render/ArtPainter.h"
#include "engine/render/PaintedSprite.h"
#include "engine/render/ShapePainter.h"
#include "engine/render/SpriteLibrary.h"
#include "services/tips/TipIconPainter.h"

using Engine::Color;
using Engine::Rect;
using Engine::Shape;
using Engine::ShapePainter;

namespace {

const std::string kPrefix = "Sprites/Rewards/";

const Color kShadow{0, 0, 0, 0.32f};
const Color kGold = Color::FromBytes(0xFF, 0xC8, 0x2E);
const Color kGoldDark = Color::FromBytes(0xC7, 0x8A, 0x12);
const Color kRed = Color::FromBytes(0xE5, 0x39, 0x35);
const Color kRedDark = Color::FromBytes(0x9E, 0x1C, 0x22);
const Color kGreen = Color::FromBytes(0x4C, 0xC3, 0x5A);
const Color kGreenDark = Color::FromBytes(0x23, 0x8A, 0x3A);

// Paints both day tiles, which differ in their three colours. Because the body is shrunk by 4 on
// each side, its gradient runs from y 11 to 111 while the rim reaches from 7 to 115.
void Tile(Engine::SpriteLibrary& library, const std::string& name, Color top, Color bottom, Color rim) {
  Engine::PaintedSprite c(96, 120);
  const Shape body = Shape::RoundedRect({5, 7, 86, 108}, 20);
  c.P().Fill(body.Moved(0, -3), kShadow, 6);
  c.P().Fill(body, rim);
  c.P().Fill(body.Grown(-4), ShapePainter::VerticalGradient(11, bottom, 111, top));
  // A sheen on the upper part, from clear at y 70 to 30% white at y 106, so its lower edge does
  // not show.
  c.P().Fill(Shape::RoundedRect({16, 70, 64, 36}, 14), ShapePainter::VerticalGradient(70, Color{1, 1, 1, 0}, 106, Color{1, 1, 1, 0.3f}));
  // The borders of 30 keep the corners whole when the tile is stretched: a corner ends at 5 + 20 =
  // 25 across and 7 + 20 = 27 up. A larger radius or inset needs larger borders.
  c.Register(library, kPrefix + name, {30, 30, 30, 30});
}

void Check(Engine::SpriteLibrary& library) {
  Engine::PaintedSprite c(88, 88);
  const Shape disc = Shape::Circle(44, 42, 36);
  c.P().Fill(disc.Moved(0, -3), kShadow, 5);
  c.P().Fill(disc, kGreenDark);
  c.P().Fill(disc.Grown(-4), ShapePainter::VerticalGradient(10, kGreen, 78, Color::FromBytes(0x9B, 0xE8, 0x8F)));
  // Both strokes share the point {38, 28}, the lowest of the tick, so they join without a gap; the
  // union also gives them a single shadow.
  const Shape tick = Shape::Segment({24, 44}, {38, 28}, 11).Union(Shape::Segment({38, 28}, {64, 58}, 11));
  c.P().Fill(tick.Moved(0, -2), Color{0, 0, 0, 0.2f}, 3);
  c.P().Fill(tick, Color::White());
  c.Register(library, kPrefix + "Check");
}

void Ribbon(Engine::SpriteLibrary& library) {
  Engine::PaintedSprite c(520, 120);
  const Shape left = Shape::Polygon({{4, 20}, {70, 20}, {70, 84}, {4, 84}, {28, 52}});
  // The right tail mirrors the left one across the 520 wide canvas, x becoming 520 - x: 4 turns
  // into 516 and the notch at 28 into 492. Move the points of both sides together.
  const Shape right = Shape::Polygon({{516, 20}, {450, 20}, {450, 84}, {516, 84}, {492, 52}});
  const Shape folds = Shape::Polygon({{70, 20}, {96, 6}, {96, 30}}).Union(Shape::Polygon({{450, 20}, {424, 6}, {424, 30}}));
  const Shape band = Shape::RoundedRect({60, 30, 400, 84}, 10);
  // One shadow for the union, so the tails and the band cast none on each other.
  c.P().Fill(left.Union(right).Union(band).Moved(0, -4), kShadow, 6);
  c.P().Fill(left.Union(right), kRedDark);
  c.P().Fill(folds, Color::Mix(kRedDark, Color::Black(), 0.35f));
  // The band comes after the tails because it covers their inner ends: it starts at x 60 while the
  // left tail runs on to 70.
  c.P().Fill(band, ShapePainter::VerticalGradient(30, Color::Mix(kRed, kRedDark, 0.4f), 114,
                                                  Color::Mix(kRed, Color::White(), 0.18f)));
  c.P().Fill(Shape::RoundedRect({70, 40, 380, 64}, 6).Outline(2), Color{1, 0.85f, 0.5f, 0.55f});
  c.Register(library, kPrefix + "Ribbon");
}

void RoundButton(Engine::SpriteLibrary& library) {
  Engine::PaintedSprite c(96, 96);
  const Shape disc = Shape::Circle(48, 46, 40);
  c.P().Fill(disc.Moved(0, -4), kShadow, 6);
  c.P().Fill(disc, kRedDark);
  c.P().Fill(disc.Grown(-4), ShapePainter::VerticalGradient(10, kRed, 84, Color::Mix(kRed, Color::White(), 0.3f)));
  c.P().Fill(Shape::Circle(48, 62, 20), Color{1, 1, 1, 0.18f}, 8);
  c.Register(library, kPrefix + "RoundButton");
}

void GiftBox(Engine::SpriteLibrary& library, bool open) {
  Engine::PaintedSprite c(160, 170);
  const Color body = Color::FromBytes(0xD8, 0x1B, 0x60), bodyDark = Color::FromBytes(0x8E, 0x10, 0x40);
  const Shape box = Shape::RoundedRect({24, 10, 112, 86}, 10);
  // The lid, the upper strap and the bow are all measured from lidY. The box ends at y 96, so the
  // closed lid at 94 overlaps it by 2 and the open one at 112 leaves a gap of 16. The open bow
  // reaches 112 + 30 + 24 + 3 = 169 on a canvas 170 high, so the lid cannot go higher without a
  // taller canvas.
  const float lidY = open ? 112.0f : 94.0f;
  const Shape lid = Shape::RoundedRect({16, lidY, 128, 28}, 8);
  c.P().Fill(box.Union(lid).Moved(0, -4), kShadow, 7);
  // The glow is painted before the box and the lid, which cover its middle; it stays visible in
  // the gap and around the edges.
  if (open) c.P().Fill(Shape::Circle(80, 104, 50), Color{1, 0.95f, 0.6f, 0.55f}, 26);
  c.P().Fill(box, bodyDark);
  c.P().Fill(box.Grown(-3), ShapePainter::VerticalGradient(13, body, 93, Color::Mix(body, Color::White(), 0.25f)));
  c.P().Fill(lid, bodyDark);
  c.P().Fill(lid.Grown(-3),
             ShapePainter::VerticalGradient(lidY + 3, body, lidY + 25, Color::Mix(body, Color::White(), 0.35f)));
  // Two pieces rather than one long strap, so the gap under an open lid stays free. The gradient
  // below spans both pieces, which keeps their shading continuous.
  const Shape strap = Shape::RoundedRect({70, 10, 20, 86}, 2).Union(Shape::RoundedRect({70, lidY, 20, 28}, 2));
  c.P().Fill(strap, ShapePainter::VerticalGradient(10, kGoldDark, lidY + 28, kGold));
  const float bowY = lidY + 30;
  // Growing by 3 rounds off the two loops and makes the dark rim; shrinking by 3 for the gold fill
  // leaves that rim visible.
  const Shape bow = Shape::Polygon({{80, bowY}, {46, bowY + 24}, {44, bowY - 2}})
                        .Union(Shape::Polygon({{80, bowY}, {114, bowY + 24}, {116, bowY - 2}}))
                        .Grown(3);
  c.P().Fill(bow, kGoldDark);
  c.P().Fill(bow.Grown(-3), kGold);
  c.P().Fill(Shape::Circle(80, bowY, 9), Color::Mix(kGold, Color::White(), 0.3f));
  c.Register(library, kPrefix + (open ? "GiftBoxOpen" : "GiftBox"));
}

void Rays(Engine::SpriteLibrary& library) {
  Engine::PaintedSprite c(256, 256);
  c.P().Fill(Shape::Circle(128, 128, 128), ShapePainter::RadialGradient(128, 128, 128, Color{1, 0.96f, 0.7f, 0.95f},
                                                                         Color{1, 0.85f, 0.3f, 0}));
  std::vector<Shape> rays;
  constexpr int kRays = 12;
  for (int i = 0; i < kRays; ++i) {
    // Twelve rays stand 30 degrees apart, in radians here; ray 3 points straight up. Half a ray
    // spans 0.12 rad at radius 20 and 0.192 at 124, so it widens from about 5 units to about 47.
    const float a = static_cast<float>(i) * 2.0f * std::numbers::pi_v<float> / kRays, spread = 0.12f;
    auto at = [&](float angle, float r) { return Engine::Point2{128 + r * std::cos(angle), 128 + r * std::sin(angle)}; };
    // The ray's colour fades to clear at radius 124, exactly where the polygon ends, so no outer
    // edge is seen.
    c.P().Fill(Shape::Polygon({at(a - spread, 20), at(a - spread * 1.6f, 124), at(a + spread * 1.6f, 124), at(a + spread, 20)}),
               ShapePainter::RadialGradient(128, 128, 124, Color{1, 1, 0.85f, 0.55f}, Color{1, 0.9f, 0.4f, 0}), 3);
  }
  c.Register(library, kPrefix + "Rays");
}

void OpenSign(Engine::SpriteLibrary& library) {
  Engine::PaintedSprite c(56, 56);
  const Shape disc = Shape::Circle(28, 28, 24);
  c.P().Fill(disc.Moved(0, -2), kShadow, 4);
  c.P().Fill(disc, Color::White());
  c.P().Fill(disc.Grown(-3), ShapePainter::VerticalGradient(6, kRedDark, 50, kRed));
  // A stroke from y 40 down to 26 over a dot at y 15 makes an exclamation mark.
  c.P().Fill(Shape::Segment({28, 40}, {28, 26}, 7).Union(Shape::Circle(28, 15, 4)), Color::White());
  c.Register(library, kPrefix + "OpenSign");
}

void FloatButton(Engine::SpriteLibrary& library) {
  Engine::PaintedSprite c(120, 120);
  const Shape disc = Shape::Circle(60, 58, 50);
  const Color purple = Color::FromBytes(0x7E, 0x57, 0xC2);
  c.P().Fill(disc.Moved(0, -4), kShadow, 8);
  c.P().Fill(disc, Color::FromBytes(0xFF, 0xE0, 0x82));
  c.P().Fill(disc.Grown(-5), ShapePainter::VerticalGradient(13, Color::Mix(purple, Color::Black(), 0.25f), 103,
                                                            Color::Mix(purple, Color::White(), 0.3f)));
  c.P().Fill(Shape::Circle(60, 78, 26), Color{1, 1, 1, 0.15f}, 10);
  c.Register(library, kPrefix + "FloatButton");
}

void Video(Engine::SpriteLibrary& library) {
  Engine::PaintedSprite c(72, 72);
  // The lens starts at x 44, inside the body that ends at 46, so the union has no seam and casts
  // one shadow.
  const Shape camera = Shape::RoundedRect({6, 18, 40, 36}, 7).Union(Shape::Polygon({{44, 36}, {66, 22}, {66, 50}}));
  c.P().Fill(camera.Moved(0, -2), Color{0, 0, 0, 0.25f}, 3);
  c.P().Fill(camera, Color::White());
  c.P().Fill(Shape::Polygon({{20, 28}, {34, 36}, {20, 44}}), Color::FromBytes(0x35, 0x9B, 0xE0));
  c.Register(library, kPrefix + "Video");
}

void Card(Engine::SpriteLibrary& library) {
  Engine::PaintedSprite c(120, 120);
  const Shape body = Shape::RoundedRect({5, 7, 110, 108}, 24);
  c.P().Fill(body.Moved(0, -3), kShadow, 6);
  c.P().Fill(body, Color::FromBytes(0xD9, 0xC6, 0xA5));
  c.P().Fill(body.Grown(-3), ShapePainter::VerticalGradient(10, Color::FromBytes(0xFF, 0xF8, 0xEA), 112, Color::White()));
  // Borders of 36 hold the corners, which end at 5 + 24 = 29 across and 7 + 24 = 31 up.
  c.Register(library, kPrefix + "Card", {36, 36, 36, 36});
}

void NoAds(Engine::SpriteLibrary& library) {
  Engine::PaintedSprite c(96, 96);
  const Shape screen = Shape::RoundedRect({14, 24, 68, 50}, 8);
  c.P().Fill(screen.Moved(0, -3), kShadow, 4);
  c.P().Fill(screen, Color::FromBytes(0x35, 0x9B, 0xE0));
  c.P().Fill(Shape::Polygon({{32, 34}, {40, 62}, {48, 34}}).Outline(5).Union(Shape::Segment({36, 44}, {44, 44}, 5)),
             Color::White());
  c.P().Fill(Shape::RoundedRect({54, 34, 14, 28}, 7).Outline(5), Color::White());
  // The slash ends about 39.6 units from the centre, which is on the ring of radius 40, so the two
  // join. Painted last, they cross over the screen and its signs.
  const Shape ring = Shape::Circle(48, 48, 40).Outline(8).Union(Shape::Segment({20, 20}, {76, 76}, 8));
  c.P().Fill(ring, kRed);
  c.Register(library, kPrefix + "NoAds");
}

void Coin(Engine::SpriteLibrary& library) {
  Engine::PaintedSprite c(64, 64);
  const Shape disc = Shape::Circle(32, 31, 26);
  c.P().Fill(disc.Moved(0, -2), kShadow, 4);
  c.P().Fill(disc, kGoldDark);
  c.P().Fill(disc.Grown(-4), ShapePainter::VerticalGradient(9, kGold, 53, Color::Mix(kGold, Color::White(), 0.45f)));
  c.P().Fill(Shape::Star(32, 31, 12, 5, 5), Color::Mix(kGoldDark, kGold, 0.3f));
  c.Register(library, kPrefix + "Coin");
}

}  // namespace

void RewardArt::PaintAll(Engine::SpriteLibrary& library) {
  if (!library.Contains("Sprites/UI/Panel")) Engine::ArtPainter::PaintAll(library);
  TipIconPainter::PaintAll(library);
  // The coin is painted last, so finding it means that the whole list below has run. A new painter
  // belongs before Coin; after it, the check would no longer vouch for the complete set.
  if (library.Contains(kPrefix + "Coin")) return;
  Tile(library, "DayTile", Color::FromBytes(0xFF, 0xFB, 0xF2), Color::FromBytes(0xF3, 0xE2, 0xC4),
       Color::FromBytes(0xC9, 0xA8, 0x7C));
  Tile(library, "DayTileGreen", Color::FromBytes(0xB8, 0xF0, 0x9E), kGreen, Color::FromBytes(0xFF, 0xD5, 0x4F));
  Check(library);
  Ribbon(library);
  RoundButton(library);
  GiftBox(library, false);
  GiftBox(library, true);
  Rays(library);
  OpenSign(library);
  FloatButton(library);
  Video(library);
  Card(library);
  NoAds(library);
  Coin(library);
}

// Looks in the shared library, whichever library PaintAll was given, so pictures painted into
// another one are not found here.
std::shared_ptr<Engine::Sprite> RewardArt::Find(const std::string& name) {
  return Engine::SpriteLibrary::Shared().Find(kPrefix + name);
}
