/*
 * Paints the game's textures from code and hands each one to the sprite library under its resource
 * name. PaintAll runs the groups in turn, and every picture takes the same path: create a texture,
 * lay shapes on it from back to front with a ShapePainter, register it, with a border if it is to
 * be stretched in nine pieces. Texture y runs upwards, so a negative offset drops a shadow and a
 * vertical gradient starts with its bottom colour. PaintRaised gives blocks, the board frame,
 * panels and buttons their common look.
 */
#include "engine/render/ArtPainter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "engine/render/IconPainter.h"
#include "engine/render/ShapePainter.h"

namespace Engine {
namespace {

// Towards white for amount > 0, towards black below.
Color Shade(Color c, float amount) {
  // Moves each channel a fraction of the way to 1 or to 0: 0.5 becomes 0.6 with amount 0.2, and
  // 0.325 with -0.35. An amount within -1..1 keeps channels in range; alpha is passed through.
  auto ch = [amount](float v) { return amount >= 0 ? v + (1 - v) * amount : v * (1 + amount); };
  return {ch(c.r), ch(c.g), ch(c.b), c.a};
}

// Replaces the alpha rather than scaling it.
Color WithAlpha(Color c, float a) { return {c.r, c.g, c.b, a}; }

std::shared_ptr<Texture> NewTexture(int w, int h, const std::string& name) {
  auto texture = std::make_shared<Texture>(w, h);
  texture->SetName(name);
  return texture;
}

// A soft shadow, a body shaded from top to bottom, a bright rim along the
// top and a darker one along the bottom: reads as a raised, rounded piece.
void PaintRaised(ShapePainter& painter, Rect body, float radius, Color color, float shadow) {
  // The layers must go down in this order, since each one covers most of the one before and leaves
  // only an edge of it showing. The radius has to be above 2 and the body larger than the insets
  // taken off below.
  const Shape outer = Shape::RoundedRect(body, radius);
  painter.Fill(outer.Moved(0, -shadow * 0.6f), Color{0, 0, 0, 0.35f}, shadow * 1.5f);
  painter.Fill(outer, Shade(color, -0.35f));
  // The inset is 2 at the sides and top but 4 at the bottom, so the dark layer beneath shows as a
  // rim that is thicker below.
  const Rect inner{body.x + 2, body.y + 4, body.width - 4, body.height - 6};
  painter.Fill(Shape::RoundedRect(inner, radius - 2),
               ShapePainter::VerticalGradient(inner.y, Shade(color, -0.12f), inner.yMax(), Shade(color, 0.18f)));
  // The gloss covers the upper half and stops 3 pixels short of the top. For a 2 by 1 block, inner
  // is {7, 11, 186, 82} and the radius 18, which puts the gloss at {16, 52, 168, 38}. Its alpha
  // starts at 0 in the middle, so no lower edge is visible.
  const Rect gloss{inner.x + radius * 0.5f, inner.CenterY(), inner.width - radius, inner.height * 0.5f - 3};
  painter.Fill(Shape::RoundedRect(gloss, radius * 0.7f),
               ShapePainter::VerticalGradient(gloss.y, Color{1, 1, 1, 0.0f}, gloss.yMax(), Color{1, 1, 1, 0.28f}));
}

}  // namespace

// Looks the name up by a linear search over a fixed table; a name that is not in it gets neutral
// grey instead of an error. The keys must match the names PaintBlocks uses.
Color ArtPainter::BlockColor(const std::string& typeName) {
  static const std::array<std::pair<const char*, Color>, 7> kColors{{
      {"H_2", Color::FromBytes(0xF2, 0xB8, 0x4B)},
      {"H_3", Color::FromBytes(0xE8, 0x9F, 0x3A)},
      {"H_4", Color::FromBytes(0xD9, 0x88, 0x30)},
      {"V_2", Color::FromBytes(0x4F, 0xB8, 0xC4)},
      {"V_3", Color::FromBytes(0x3E, 0x9C, 0xBF)},
      {"V_4", Color::FromBytes(0x35, 0x82, 0xB4)},
      {"SQ_2", Color::FromBytes(0x8E, 0x6C, 0xCB)},
  }};
  for (const auto& [name, color] : kColors) {
    if (typeName == name) return color;
  }
  return Color::FromBytes(0x9E, 0x9E, 0x9E);
}

// An index out of range is clamped to the nearest end: -1 gives the first red and 7 gives the
// fifth.
Color ArtPainter::RedColor(int index) {
  static const std::array<Color, kRedColorCount> kReds{
      Color::FromBytes(0xE5, 0x39, 0x35), Color::FromBytes(0xD8, 0x1B, 0x60), Color::FromBytes(0xF4, 0x51, 0x1E),
      Color::FromBytes(0xB7, 0x1C, 0x1C), Color::FromBytes(0xFF, 0x5A, 0x6E)};
  return kReds[static_cast<size_t>(std::clamp(index, 0, kRedColorCount - 1))];
}

// The size is given in cells and both counts should be at least 1. The caller gets an unregistered
// texture, so a block can also be painted outside PaintBlocks.
std::shared_ptr<Texture> ArtPainter::PaintBlock(int cellsWide, int cellsHigh, Color body, bool withArrow) {
  const int w = cellsWide * kCellPixels, h = cellsHigh * kCellPixels;
  auto texture = NewTexture(w, h, "Block");
  ShapePainter painter(*texture);
  const float margin = 5.0f;
  // The bottom gap is 2 pixels larger than the others to make room for the shadow, which
  // PaintRaised drops by 5 * 0.6 = 3. A 2 by 1 block fills x 5..195 and y 7..95 of its 200 by 100
  // texture.
  const Rect rect{margin, margin + 2, static_cast<float>(w) - 2 * margin, static_cast<float>(h) - 2 * margin - 2};
  PaintRaised(painter, rect, 18.0f, body, 5.0f);
  // Grooves where the cells meet, so a block's length reads at a glance.
  const Color groove = WithAlpha(Shade(body, -0.4f), 0.35f);
  // Starting at 1 gives one groove per inner cell boundary: a block 3 wide gets them at x 100 and
  // 200. The test for a height of 1 leaves the 2 by 2 square plain, and an arrow takes the place
  // of the grooves.
  for (int i = 1; i < cellsWide && cellsHigh == 1 && !withArrow; ++i) {
    const float x = static_cast<float>(i * kCellPixels);
    painter.Fill(Shape::Segment({x, rect.y + 22}, {x, rect.yMax() - 22}, 3.0f), groove);
  }
  for (int i = 1; i < cellsHigh && cellsWide == 1; ++i) {
    const float y = static_cast<float>(i * kCellPixels);
    painter.Fill(Shape::Segment({rect.x + 22, y}, {rect.xMax() - 22, y}, 3.0f), groove);
  }
  if (withArrow) {
    const float cx = static_cast<float>(w) * 0.5f, cy = static_cast<float>(h) * 0.5f;
    // Seven corners, taken from the tail along the shaft to the head: the arrow points to +x, with
    // a shaft 24 high and a head 56 high. In a 2 by 1 block it runs from x 66 to the tip at 138.
    const Shape arrow = Shape::Polygon({{cx - 34, cy + 12}, {cx + 6, cy + 12}, {cx + 6, cy + 28}, {cx + 38, cy},
                                        {cx + 6, cy - 28}, {cx + 6, cy - 12}, {cx - 34, cy - 12}});
    painter.Fill(arrow.Moved(0, -2), Color{0, 0, 0, 0.18f}, 3.0f);
    painter.Fill(arrow, Color{1, 1, 1, 0.85f});
  }
  return texture;
}

void ArtPainter::PaintAll(SpriteLibrary& library) {
  PaintBlocks(library);
  PaintBoard(library);
  PaintRewards(library);
  PaintPanels(library);
  IconPainter::PaintAll(library);
}

void ArtPainter::PaintBlocks(SpriteLibrary& library) {
  struct Type {
    const char* name;
    int w, h;
  };
  // Width and height are in cells. Each name serves both as the end of the resource name and as
  // the key for BlockColor, so a new type needs an entry in both tables or it comes out grey.
  static constexpr std::array<Type, 7> kTypes{
      {{"H_2", 2, 1}, {"H_3", 3, 1}, {"H_4", 4, 1}, {"V_2", 1, 2}, {"V_3", 1, 3}, {"V_4", 1, 4}, {"SQ_2", 2, 2}}};
  for (const auto& type : kTypes) {
    library.RegisterTexture(std::string("Sprites/Blocks/") + type.name,
             PaintBlock(type.w, type.h, BlockColor(type.name), false));
  }
  for (int i = 0; i < kRedColorCount; ++i) {
    // Red blocks are all 2 by 1 and differ only in shade; the index in the name is the one given
    // to RedColor.
    library.RegisterTexture("Sprites/Blocks/Red_" + std::to_string(i), PaintBlock(2, 1, RedColor(i), true));
  }
}

void ArtPainter::PaintBoard(SpriteLibrary& library) {
  const Color frame = Color::FromBytes(0x5D, 0x40, 0x37);
  {
    auto cell = NewTexture(kCellPixels, kCellPixels, "Cell");
    ShapePainter painter(*cell);
    // The dark base has square corners and fills the whole texture, so cells laid side by side
    // leave no gap. The lighter plate is inset by 4, which makes an 8 pixel line between two
    // neighbours.
    painter.Fill(Shape::RoundedRect({0, 0, 100, 100}, 0), Color::FromBytes(0x3B, 0x2C, 0x27));
    painter.Fill(Shape::RoundedRect({4, 4, 92, 92}, 10),
                 ShapePainter::VerticalGradient(4, Color::FromBytes(0x4A, 0x38, 0x32), 96,
                                                Color::FromBytes(0x42, 0x31, 0x2C)));
    library.RegisterTexture("Sprites/Board/Cell", cell);
  }
  for (bool horizontal : {true, false}) {
    const int w = horizontal ? 800 : 40, h = horizontal ? 40 : 800;
    auto bar = NewTexture(w, h, "Border");
    ShapePainter painter(*bar);
    const Rect body{1, 1, static_cast<float>(w - 2), static_cast<float>(h - 2)};
    painter.Fill(Shape::RoundedRect(body, 12), Shade(frame, -0.3f));
    // An inset of 3 with the radius cut from 12 to 9 keeps the rim equally wide around the
    // corners.
    const Rect inner{body.x + 3, body.y + 3, body.width - 6, body.height - 6};
    // Only the horizontal bar is shaded across its thickness; the vertical one gets a flat colour,
    // as a bottom-to-top gradient would run along its length.
    painter.Fill(Shape::RoundedRect(inner, 9), horizontal ? ShapePainter::VerticalGradient(inner.y, Shade(frame, -0.05f),
                                                                                            inner.yMax(), Shade(frame, 0.2f))
                                                          : ShapePainter::Paint([frame](float, float) { return Shade(frame, 0.08f); }));
    library.RegisterTexture(horizontal ? "Sprites/Board/Border_Horizontal" : "Sprites/Board/Border_Vertical", bar);
  }
  {
    auto frameTexture = NewTexture(128, 128, "Frame");
    ShapePainter painter(*frameTexture);
    PaintRaised(painter, {4, 6, 120, 118}, 30, frame, 4);
    painter.Fill(Shape::RoundedRect({26, 26, 76, 76}, 12), Color::FromBytes(0x3B, 0x2C, 0x27));
    // The border of 40 has to contain every curve: the outer corners end at 4 + 30 = 34 and those
    // of the recess at 26 + 12 = 38. The middle 48 pixels can then stretch without bending a
    // corner.
    library.RegisterTexture("Sprites/Board/Frame", frameTexture, {40, 40, 40, 40});
  }
  {
    auto exit = NewTexture(48, 100, "Exit");
    ShapePainter painter(*exit);
    const Color glow = Color::FromBytes(0x76, 0xFF, 0x7A);
    // A wide, soft, half-transparent shape makes the halo, and the narrow opaque one painted over
    // it makes the bright core.
    painter.Fill(Shape::RoundedRect({10, 14, 28, 72}, 14), WithAlpha(glow, 0.55f), 16.0f);
    painter.Fill(Shape::RoundedRect({18, 20, 12, 60}, 6), glow);
    library.RegisterTexture("Sprites/Board/Exit", exit);
  }
}

void ArtPainter::PaintRewards(SpriteLibrary& library) {
  const Color gold = Color::FromBytes(0xFF, 0xC8, 0x2E);
  for (bool filled : {true, false}) {
    auto star = NewTexture(128, 128, "Star");
    ShapePainter painter(*star);
    // Growing the star by 5 rounds its points. Both variants start from this one shape, so a
    // filled star covers exactly the place of an empty one.
    const Shape rounded = Shape::Star(64, 62, 52, 23, 5).Grown(5);
    if (filled) {
      painter.Fill(rounded.Moved(0, -3), Color{0, 0, 0, 0.3f}, 5);
      painter.Fill(rounded, Shade(gold, -0.3f));
      // Shrinking by 4 leaves the darker gold beneath visible as a rim.
      painter.Fill(rounded.Grown(-4), ShapePainter::VerticalGradient(10, Shade(gold, -0.1f), 118, Shade(gold, 0.35f)));
      painter.Fill(Shape::Star(60, 72, 20, 9, 5), Color{1, 1, 1, 0.35f}, 3);
    } else {
      painter.Fill(rounded, Color{0.25f, 0.22f, 0.3f, 0.65f});
      painter.Fill(rounded.Outline(3), Color{1, 1, 1, 0.35f});
    }
    library.RegisterTexture(filled ? "Sprites/UI/Star" : "Sprites/UI/StarEmpty", star);
  }
  {
    auto crown = NewTexture(128, 104, "Crown");
    ShapePainter painter(*crown);
    const Shape body = Shape::Polygon({{14, 18}, {114, 18}, {122, 80}, {92, 52}, {64, 92}, {36, 52}, {6, 80}})
                           .Union(Shape::RoundedRect({14, 8, 100, 22}, 6));
    painter.Fill(body.Moved(0, -3), Color{0, 0, 0, 0.3f}, 5);
    painter.Fill(body, Shade(gold, -0.3f));
    painter.Fill(body.Grown(-3), ShapePainter::VerticalGradient(8, Shade(gold, -0.1f), 92, Shade(gold, 0.3f)));
    // The balls sit 2 pixels above the polygon's three tips and hide their sharp ends, so they
    // must move along with those points.
    for (const Point2 tip : {Point2{6, 82}, Point2{64, 94}, Point2{122, 82}}) {
      painter.Fill(Shape::Circle(tip.x, tip.y, 8), Shade(gold, 0.2f));
    }
    painter.Fill(Shape::Circle(64, 36, 9), Color::FromBytes(0xE5, 0x39, 0x35));
    painter.Fill(Shape::Circle(34, 30, 6), Color::FromBytes(0x42, 0xA5, 0xF5));
    painter.Fill(Shape::Circle(94, 30, 6), Color::FromBytes(0x42, 0xA5, 0xF5));
    library.RegisterTexture("Sprites/UI/Crown", crown);
  }
}

void ArtPainter::PaintPanels(SpriteLibrary& library) {
  // Here the full resource name is also the texture's name. The border must reach past the rounded
  // corners: for a button the body starts at y 6 with radius 28, so the curve ends at 34, exactly
  // the border. That leaves a middle of 60 by 4 pixels to stretch.
  auto sliced = [&](const std::string& name, int w, int h, float radius, Color color, float border) {
    auto texture = NewTexture(w, h, name);
    ShapePainter painter(*texture);
    PaintRaised(painter, {4, 6, static_cast<float>(w - 8), static_cast<float>(h - 10)}, radius, color, 4);
    library.RegisterTexture(name, texture, {border, border, border, border});
  };
  sliced("Sprites/UI/Panel", 96, 96, 26, Color::FromBytes(0xFF, 0xF4, 0xE0), 34);
  sliced("Sprites/UI/PanelDark", 96, 96, 26, Color::FromBytes(0x3E, 0x33, 0x4E), 34);
  sliced("Sprites/UI/Button", 128, 72, 28, Color::FromBytes(0xB0, 0x52, 0x00), 34);
  sliced("Sprites/UI/ButtonBlue", 128, 72, 28, Color::FromBytes(0x1E, 0x6C, 0xB0), 34);
  {
    auto track = NewTexture(64, 24, "SliderTrack");
    ShapePainter painter(*track);
    painter.Fill(Shape::RoundedRect({1, 1, 62, 22}, 11), Color{0, 0, 0, 0.35f});
    painter.Fill(Shape::RoundedRect({3, 3, 58, 18}, 9), Color::FromBytes(0x5A, 0x4E, 0x6A));
    // Borders of 12 above and below use up all 24 rows, so no middle row is left when the track is
    // sliced and just the 40 columns between the ends stretch.
    library.RegisterTexture("Sprites/UI/SliderTrack", track, {12, 12, 12, 12});
    auto fill = NewTexture(64, 24, "SliderFill");
    ShapePainter fillPainter(*fill);
    // Same rectangle and radius as the track's inner groove, so the fill lies inside the track's
    // dark rim when both are drawn at one size.
    fillPainter.Fill(Shape::RoundedRect({3, 3, 58, 18}, 9),
                     ShapePainter::VerticalGradient(3, Color::FromBytes(0xFF, 0x8F, 0x1F), 21,
                                                    Color::FromBytes(0xFF, 0xC1, 0x4D)));
    library.RegisterTexture("Sprites/UI/SliderFill", fill, {12, 12, 12, 12});
  }
  {
    auto knob = NewTexture(56, 56, "SliderKnob");
    ShapePainter painter(*knob);
    painter.Fill(Shape::Circle(28, 26, 23), Color{0, 0, 0, 0.35f}, 5);
    painter.Fill(Shape::Circle(28, 29, 22), Color::FromBytes(0xD8, 0xD0, 0xC8));
    // The face sits 1 pixel higher than the disc under it, leaving a rim of 4 pixels below and 2
    // above. The gradient spans 30 - 19 = 11 to 30 + 19 = 49, the full height of the face.
    painter.Fill(Shape::Circle(28, 30, 19), ShapePainter::VerticalGradient(11, Color::FromBytes(0xF0, 0xEA, 0xE4), 49,
                                                                           Color::FromBytes(0xFF, 0xFF, 0xFF)));
    library.RegisterTexture("Sprites/UI/SliderKnob", knob);
  }
  for (bool on : {true, false}) {
    auto toggle = NewTexture(104, 56, "Toggle");
    ShapePainter painter(*toggle);
    const Color track = on ? Color::FromBytes(0x4C, 0xC3, 0x5A) : Color::FromBytes(0x8A, 0x82, 0x96);
    painter.Fill(Shape::RoundedRect({4, 6, 96, 46}, 23), Shade(track, -0.25f));
    painter.Fill(Shape::RoundedRect({6, 9, 92, 41}, 20), track);
    // Both positions lie 25 from the centre at x 52, so the knob keeps a gap of 5 to either end of
    // the track.
    const float cx = on ? 77.0f : 27.0f;
    painter.Fill(Shape::Circle(cx, 27, 19), Color{0, 0, 0, 0.3f}, 4);
    painter.Fill(Shape::Circle(cx, 29, 18), Color::White());
    library.RegisterTexture(on ? "Sprites/UI/Toggle_On" : "Sprites/UI/Toggle_Off", toggle);
  }
  {
    auto white = NewTexture(8, 8, "White");
    // Filled directly with opaque bytes, so every pixel up to the edge is pure white and a
    // multiplied tint comes out unchanged.
    white->Fill({255, 255, 255, 255});
    library.RegisterTexture("Sprites/UI/White", white);
    auto background = NewTexture(64, 256, "Background");
    ShapePainter painter(*background);
    painter.Fill(Shape::RoundedRect({0, 0, 64, 256}, 0),
                 ShapePainter::VerticalGradient(0, Color::FromBytes(0x2B, 0x1E, 0x3F), 256,
                                                Color::FromBytes(0x5B, 0x3F, 0x7A)));
    library.RegisterTexture("Sprites/UI/Background", background);
    auto glow = NewTexture(128, 128, "Glow");
    ShapePainter glowPainter(*glow);
    // The gradient reaches alpha 0 at radius 64, the circle's own edge, so the glow fades out with
    // no visible outline.
    glowPainter.Fill(Shape::Circle(64, 64, 64), ShapePainter::RadialGradient(64, 64, 64, Color{1, 1, 0.85f, 0.9f},
                                                                              Color{1, 0.9f, 0.5f, 0.0f}));
    library.RegisterTexture("Sprites/UI/Glow", glow);
  }
}

}  // namespace Engine
