/*
 * Paints the play screens' own button and icon sprites from shapes and registers them in a sprite
 * library under one prefix. PaintAll must have filled the shared library before Find is used,
 * since Find only looks up and paints nothing. Each painter stacks its fills from back to front,
 * so the order of the Fill calls is part of the picture.
 */
#include "game/playscreen/PlayArt.h"

#include "engine/render/ArtPainter.h"
#include "engine/render/PaintedSprite.h"
#include "engine/render/Shape.h"
#include "engine/render/ShapePainter.h"
#include "engine/render/SpriteLibrary.h"

using Engine::Color;
using Engine::Shape;
using Engine::ShapePainter;

namespace {

// Used for registering, for the check in PaintAll and for Find, so callers of Find pass the bare
// name, such as "Pause".
const std::string kPrefix = "Sprites/Play/";
const Color kShadow{0, 0, 0, 0.32f};

void RoundButton(Engine::SpriteLibrary& library, const std::string& name, Color body) {
  Engine::PaintedSprite c(112, 112);
  const Shape disc = Shape::Circle(56, 54, 48);
  c.P().Fill(disc.Moved(0, -4), kShadow, 6);
  c.P().Fill(disc, Color::Mix(body, Color::Black(), 0.35f));
  // The face is 4 units smaller than the dark disc beneath, which leaves that disc visible as a
  // rim. It spans y 10 to 98, close to the gradient's 10 to 100.
  c.P().Fill(disc.Grown(-4), ShapePainter::VerticalGradient(10, body, 100, Color::Mix(body, Color::White(), 0.3f)));
  c.P().Fill(Shape::Circle(56, 74, 24), Color{1, 1, 1, 0.16f}, 10);
  c.Register(library, kPrefix + name);
}

void Pause(Engine::SpriteLibrary& library) {
  Engine::PaintedSprite c(96, 96);
  // Rectangles are x, y, width, height: the bars cover x 26 to 42 and 54 to 70, leaving 26 free on
  // both sides of the 96 wide image.
  const Shape bars = Shape::RoundedRect({26, 20, 16, 56}, 5).Union(Shape::RoundedRect({54, 20, 16, 56}, 5));
  c.P().Fill(bars, Color::White());
  c.Register(library, kPrefix + "Pause");
}

void Camera(Engine::SpriteLibrary& library) {
  Engine::PaintedSprite c(96, 96);
  // The hump (y 64 to 76) overlaps the body (y 22 to 70) by 6, so the union has no seam.
  const Shape body = Shape::RoundedRect({14, 22, 68, 48}, 9).Union(Shape::RoundedRect({34, 64, 28, 12}, 4));
  // The lens hole is really cut out, not painted over, so whatever lies behind the icon shows
  // through the ring between radius 9 and 16.
  c.P().Fill(body.Minus(Shape::Circle(48, 46, 16)), Color::White());
  c.P().Fill(Shape::Circle(48, 46, 9), Color::White());
  c.P().Fill(Shape::Circle(71, 61, 3), Color{1, 1, 1, 0.8f});
  c.Register(library, kPrefix + "Camera");
}

void Pointer(Engine::SpriteLibrary& library) {
  Engine::PaintedSprite c(120, 100);
  const Shape arrow = Shape::Polygon({{10, 36}, {62, 36}, {62, 14}, {110, 50}, {62, 86}, {62, 64}, {10, 64}});
  // The grown copies go first: the glow reaches 6 units out and the darker outline 3, and the
  // arrow then covers their middle. The tip at x 110 plus 6 still fits the width of 120.
  c.P().Fill(arrow.Grown(6), Color{1, 0.85f, 0.3f, 0.45f}, 10);
  c.P().Fill(arrow.Grown(3), Color::FromBytes(0xC7, 0x8A, 0x12));
  c.P().Fill(arrow, ShapePainter::VerticalGradient(14, Color::FromBytes(0xFF, 0xD8, 0x4A), 86,
                                                   Color::FromBytes(0xFF, 0xF6, 0xC8)));
  c.Register(library, kPrefix + "Pointer");
}

void Phone(Engine::SpriteLibrary& library) {
  Engine::PaintedSprite c(140, 140);
  const Shape phone = Shape::RoundedRect({46, 18, 48, 104}, 10);
  c.P().Fill(phone.Moved(0, -3), kShadow, 6);
  c.P().Fill(phone, Color::FromBytes(0x3A, 0x30, 0x48));
  c.P().Fill(
      Shape::RoundedRect({52, 34, 36, 74}, 4),
      ShapePainter::VerticalGradient(34, Color::FromBytes(0x6B, 0xCB, 0xFF), 108, Color::FromBytes(0xB8, 0xE8, 0xFF)));
  c.P().Fill(Shape::Circle(70, 26, 4), Color{1, 1, 1, 0.8f});
  const Color wave = Color::FromBytes(0xFF, 0xD8, 0x4A);
  for (int side : {-1, 1}) {
    // Angles run from start to end in degrees, the left wave centred on 180 and the right one on
    // 0. The right one starts at -30 rather than 330 so that its end stays the larger number.
    c.P().Fill(Shape::Arc(70, 70, 38, 6, side < 0 ? 150.0f : -30.0f, side < 0 ? 210.0f : 30.0f), wave);
    c.P().Fill(Shape::Arc(70, 70, 52, 6, side < 0 ? 155.0f : -25.0f, side < 0 ? 205.0f : 25.0f),
               Color{wave.r, wave.g, wave.b, 0.6f});
  }
  c.Register(library, kPrefix + "Phone");
}

void Badge(Engine::SpriteLibrary& library) {
  Engine::PaintedSprite c(64, 64);
  c.P().Fill(Shape::Circle(32, 31, 28), Color::FromBytes(0x9E, 0x1C, 0x22));
  // The face sits 1 unit off the darker disc's centre, so the rim is uneven: 4 units at the low y
  // side (3 to 7) and 2 at the other (57 to 59). The gradient's 7 and 57 are the face's own edges;
  // move them along with it. Plus is built the same way.
  c.P().Fill(Shape::Circle(32, 32, 25), ShapePainter::VerticalGradient(7, Color::FromBytes(0xE5, 0x39, 0x35), 57,
                                                                       Color::FromBytes(0xFF, 0x7A, 0x6E)));
  c.Register(library, kPrefix + "Badge");
}

void Plus(Engine::SpriteLibrary& library) {
  Engine::PaintedSprite c(64, 64);
  c.P().Fill(Shape::Circle(32, 31, 28), Color::FromBytes(0x23, 0x8A, 0x3A));
  c.P().Fill(Shape::Circle(32, 32, 25), ShapePainter::VerticalGradient(7, Color::FromBytes(0x4C, 0xC3, 0x5A), 57,
                                                                       Color::FromBytes(0x8B, 0xE9, 0x8B)));
  c.P().Fill(Shape::RoundedRect({18, 28, 28, 8}, 3).Union(Shape::RoundedRect({28, 18, 8, 28}, 3)), Color::White());
  c.Register(library, kPrefix + "Plus");
}

void Glow(Engine::SpriteLibrary& library) {
  Engine::PaintedSprite c(160, 160);
  // The gradient reaches alpha 0 at 78, the circle's own radius, so the glow fades out without a
  // visible edge.
  c.P().Fill(Shape::Circle(80, 80, 78),
             ShapePainter::RadialGradient(80, 80, 78, Color{1, 0.95f, 0.6f, 0.95f}, Color{1, 0.8f, 0.3f, 0}));
  c.Register(library, kPrefix + "Glow");
}

}  // namespace

void PlayArt::PaintAll(Engine::SpriteLibrary& library) {
  // One sprite stands for the whole common set, which is painted first if it is absent. This check
  // is separate from the next, so either set can be present without the other.
  if (!library.Contains("Sprites/UI/Panel")) Engine::ArtPainter::PaintAll(library);
  // "Pause" likewise stands for all the sprites below, which makes repeated calls cheap. If that
  // sprite is renamed or dropped, change this check too, or the set is painted again on each call.
  if (library.Contains(kPrefix + "Pause")) return;
  RoundButton(library, "RoundButton", Color::FromBytes(0x6A, 0x4C, 0x9C));
  RoundButton(library, "RoundButtonGreen", Color::FromBytes(0x3F, 0xA8, 0x4E));
  Pause(library);
  Camera(library);
  Pointer(library);
  Phone(library);
  Badge(library);
  Plus(library);
  Glow(library);
}

std::shared_ptr<Engine::Sprite> PlayArt::Find(const std::string& name) {
  // Searches the shared library, whichever library PaintAll was given.
  return Engine::SpriteLibrary::Shared().Find(kPrefix + name);
}
