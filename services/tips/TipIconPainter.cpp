/*
 * Paints the tip icons from filled shapes and registers them as sprites. Recipes() maps a name to
 * its paint function, and Names() and PaintAll() both walk that map, so a new entry there reaches
 * both. Coordinates lie in a 96-unit square with y pointing up. Later fills cover earlier ones, so
 * the order of the Fill calls is part of each picture.
 */
#include "services/tips/TipIconPainter.h"

#include <functional>
#include <map>

#include "engine/render/ShapePainter.h"

using Engine::Color;
using Engine::Shape;
using Engine::ShapePainter;

namespace {

const Color kGold = Color::FromBytes(0xFF, 0xC8, 0x2E);
const Color kGoldDark = Color::FromBytes(0xC7, 0x8A, 0x12);
const Color kInk = Color::FromBytes(0x2A, 0x24, 0x2E);
const Color kShadow{0, 0, 0, 0.3f};

// Every icon sits on a soft drop shadow, as the rest of the art does.
void WithShadow(ShapePainter& p, const Shape& outline) { p.Fill(outline.Moved(0, -3), kShadow, 4); }

// The glow has radius 34 against the glass's 26 and is painted first, so it shows as a ring about
// 8 units wide. The glass gradient runs from 30, the bottom of the neck, to 84, the top of the
// circle (58 + 26).
void PaintHintItem(ShapePainter& p) {
  const Shape glass = Shape::Circle(48, 58, 26).Union(Shape::RoundedRect({36, 30, 24, 22}, 6));
  const Shape base = Shape::RoundedRect({35, 14, 26, 16}, 5);
  WithShadow(p, glass.Union(base));
  p.Fill(Shape::Circle(48, 58, 34), Color{1, 0.95f, 0.6f, 0.35f}, 10);
  p.Fill(glass, ShapePainter::VerticalGradient(30, kGoldDark, 84, Color::FromBytes(0xFF, 0xEE, 0x8A)));
  p.Fill(Shape::Circle(40, 66, 7), Color{1, 1, 1, 0.6f}, 3);
  p.Fill(base, Color::FromBytes(0x8E, 0x8A, 0x96));
  p.Fill(Shape::Segment({38, 24}, {58, 24}, 3), Color::FromBytes(0x5E, 0x5A, 0x66));
}

// Growing by 3 and then shrinking the gold fill by 3 leaves a dark rim around the star.
void PaintStar(ShapePainter& p) {
  const Shape star = Shape::Star(48, 46, 40, 18, 5).Grown(3);
  WithShadow(p, star);
  p.Fill(star, kGoldDark);
  p.Fill(star.Grown(-3), ShapePainter::VerticalGradient(8, kGold, 88, Color::FromBytes(0xFF, 0xE8, 0x8C)));
  p.Fill(Shape::Star(44, 56, 14, 6, 5), Color{1, 1, 1, 0.4f}, 2);
}

// The body's top is at 10 + 46 = 56: the left leg runs down to 50, inside it, while the right one
// ends at 64. The shackle is filled before the body, which hides the end of that leg.
void PaintUnlock(ShapePainter& p) {
  const Shape body = Shape::RoundedRect({18, 10, 60, 46}, 9);
  // The shackle is lifted and swung open: only its left leg reaches the body.
  const Shape shackle = Shape::Arc(46, 70, 16, 9, 0, 180)
                            .Union(Shape::Segment({30, 70}, {30, 50}, 9))
                            .Union(Shape::Segment({62, 70}, {62, 64}, 9));
  WithShadow(p, body.Union(shackle));
  p.Fill(shackle, Color::FromBytes(0xB8, 0xBC, 0xC8));
  p.Fill(body, kGoldDark);
  p.Fill(body.Grown(-3), ShapePainter::VerticalGradient(12, kGold, 54, Color::FromBytes(0xFF, 0xE0, 0x7A)));
  p.Fill(Shape::Circle(48, 36, 7).Union(Shape::RoundedRect({45, 20, 6, 14}, 3)), kInk);
}

// Ears come before the face so that the face covers their inner edges. The features are mirrored
// about x = 48, the middle of the picture.
void PaintPanda(ShapePainter& p) {
  const Shape ears = Shape::Circle(22, 72, 13).Union(Shape::Circle(74, 72, 13));
  const Shape face = Shape::Circle(48, 46, 34);
  WithShadow(p, ears.Union(face));
  p.Fill(ears, kInk);
  p.Fill(face, kInk);
  p.Fill(face.Grown(-3), ShapePainter::VerticalGradient(12, Color::FromBytes(0xE4, 0xE0, 0xE8), 80, Color::White()));
  p.Fill(Shape::Circle(34, 52, 10).Union(Shape::Circle(62, 52, 10)), kInk);
  p.Fill(Shape::Circle(36, 54, 3.5f).Union(Shape::Circle(60, 54, 3.5f)), Color::White());
  p.Fill(Shape::RoundedRect({42, 34, 12, 8}, 4), kInk);
  p.Fill(Shape::Arc(44, 30, 5, 2.5f, 200, 340).Union(Shape::Arc(52, 30, 5, 2.5f, 200, 340)), kInk);
  p.Fill(Shape::Circle(24, 38, 6).Union(Shape::Circle(72, 38, 6)), Color{1, 0.55f, 0.6f, 0.45f}, 4);
}

// The lid starts at 48 and the box ends at 52, so they overlap and no gap shows. The ribbon runs
// from 10 to 65, the full height of both, and the knot goes on last to cover where it meets the
// bow.
void PaintGiftBox(ShapePainter& p) {
  const Color red = Color::FromBytes(0xE5, 0x39, 0x35), redDark = Color::FromBytes(0xA8, 0x1E, 0x1E);
  const Shape box = Shape::RoundedRect({18, 10, 60, 42}, 6);
  const Shape lid = Shape::RoundedRect({13, 48, 70, 17}, 5);
  const Shape bow = Shape::Circle(37, 73, 10).Union(Shape::Circle(59, 73, 10));
  WithShadow(p, box.Union(lid).Union(bow));
  p.Fill(box, ShapePainter::VerticalGradient(10, redDark, 52, red));
  p.Fill(lid, ShapePainter::VerticalGradient(48, red, 65, Color::FromBytes(0xFF, 0x6E, 0x5E)));
  p.Fill(bow.Minus(Shape::Circle(37, 73, 4)).Minus(Shape::Circle(59, 73, 4)), kGold);
  p.Fill(Shape::RoundedRect({42, 10, 12, 55}, 2), kGold);
  p.Fill(Shape::Circle(48, 66, 6), kGoldDark);
}

// Built on the first call; std::map keeps the names in alphabetical order, which Names() passes
// on.
const std::map<std::string, std::function<void(ShapePainter&)>>& Recipes() {
  static const std::map<std::string, std::function<void(ShapePainter&)>> kRecipes{
      {"tipitem", PaintHintItem}, {"star", PaintStar}, {"unlock", PaintUnlock},
      {"panda", PaintPanda},      {"giftbox", PaintGiftBox}};
  return kRecipes;
}

}  // namespace

const std::vector<std::string>& TipIconPainter::Names() {
  static const std::vector<std::string> kNames = [] {
    std::vector<std::string> names;
    for (const auto& [name, recipe] : Recipes()) names.push_back(name);
    return names;
  }();
  return kNames;
}

void TipIconPainter::PaintAll(Engine::SpriteLibrary& library) {
  for (const auto& [name, recipe] : Recipes()) {
    // A sprite already registered under the name is kept, so calling this again paints nothing
    // twice.
    if (library.Contains(ResourceName(name))) continue;
    auto texture = std::make_shared<Engine::Texture>(kSize, kSize);
    texture->SetName(name);
    ShapePainter painter(*texture);
    recipe(painter);
    // Comes after the recipe's last fill, so that the sprite is made from the finished picture.
    texture->Apply();
    library.Register(ResourceName(name), Engine::Sprite::Create(std::move(texture)));
  }
}
