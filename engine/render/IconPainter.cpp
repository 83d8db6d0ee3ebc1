/*
 * Builds each icon as a single shape by joining and cutting simple ones, then paints it white over
 * a soft shadow and registers it as a sprite. Glyphs maps icon names to functions that build the
 * shapes; Names and PaintAll both read that map, so an entry added there is listed and painted
 * with no other change. Coordinates are texture pixels with y upwards.
 */
#include "engine/render/IconPainter.h"

#include <functional>
#include <map>

#include "engine/render/ShapePainter.h"

namespace Engine {
namespace {

constexpr float kStroke = 10.0f;

// The two strokes share the tip point, so their union has no gap there; only the x positions
// depend on the direction.
Shape Chevron(bool right) {
  const float tip = right ? 62.0f : 34.0f, back = right ? 38.0f : 58.0f;
  return Shape::Segment({back, 72}, {tip, 48}, kStroke).Union(Shape::Segment({tip, 48}, {back, 24}, kStroke));
}

Shape Speaker() {
  return Shape::Polygon({{16, 38}, {32, 38}, {52, 20}, {52, 76}, {32, 58}, {16, 58}}).Grown(2);
}

Shape Note() {
  return Shape::Circle(34, 26, 12)
      .Union(Shape::Segment({44, 28}, {44, 78}, 7))
      .Union(Shape::Polygon({{41, 82}, {72, 70}, {72, 56}, {41, 66}}));
}

Shape CircularArrow(bool clockwise) {
  // The ring leaves a gap at the top; the arrow head sits at one end of it.
  const Shape ring = Shape::Arc(48, 46, 26, kStroke, clockwise ? 120.0f : -240.0f, clockwise ? 420.0f : 60.0f);
  // Both directions use the same 300 degree ring, since -240 to 60 covers the same angles as 120
  // to 420. The head alone shows the direction: at the right end of the gap for clockwise, at the
  // left end otherwise.
  const Shape head = clockwise ? Shape::Polygon({{48, 86}, {70, 70}, {46, 56}}) : Shape::Polygon({{48, 86}, {26, 70}, {50, 56}});
  return ring.Union(head);
}

// MusicOff uses this twice: grown by 5 it is cut out of the note, then the plain slash is put into
// the cut, leaving a clear band on both sides.
Shape Slash() { return Shape::Segment({18, 18}, {78, 78}, 9); }

// Built once, on the first call. The map keeps its names sorted, which sets the order of Names and
// of painting.
const std::map<std::string, std::function<Shape()>>& Glyphs() {
  static const std::map<std::string, std::function<Shape()>> kGlyphs{
      {"Play", [] { return Shape::Polygon({{32, 20}, {76, 48}, {32, 76}}).Grown(4); }},
      {"Back", [] { return Chevron(false); }},
      {"Next", [] { return Chevron(true); }},
      {"Close", [] { return Shape::Segment({26, 26}, {70, 70}, kStroke).Union(Shape::Segment({26, 70}, {70, 26}, kStroke)); }},
      {"Menu", [] {
         return Shape::Segment({22, 28}, {74, 28}, kStroke)
             .Union(Shape::Segment({22, 48}, {74, 48}, kStroke))
             .Union(Shape::Segment({22, 68}, {74, 68}, kStroke));
       }},
      {"Undo", [] {
         // The half ring ends at (50, 62) and (50, 18), 22 above and below its centre, which is
         // where the two straight strokes begin.
         return Shape::Arc(50, 40, 22, kStroke, -90.0f, 90.0f)
             .Union(Shape::Segment({50, 62}, {34, 62}, kStroke))
             .Union(Shape::Polygon({{18, 62}, {38, 78}, {38, 46}}))
             .Union(Shape::Segment({50, 18}, {30, 18}, kStroke));
       }},
      {"Restart", [] { return CircularArrow(true); }},
      {"Hint", [] {
         return Shape::Circle(48, 58, 22)
             .Union(Shape::RoundedRect({38, 22, 20, 18}, 4))
             .Union(Shape::RoundedRect({40, 12, 16, 8}, 4));
       }},
      {"Sound", [] {
         return Speaker()
             .Union(Shape::Arc(52, 48, 14, 7, -45, 45))
             .Union(Shape::Arc(52, 48, 28, 7, -45, 45));
       }},
      {"SoundOff", [] {
         return Speaker().Union(Shape::Segment({62, 36}, {82, 60}, 7)).Union(Shape::Segment({62, 60}, {82, 36}, 7));
       }},
      {"Music", [] { return Note(); }},
      {"MusicOff", [] { return Note().Minus(Slash().Grown(5)).Union(Slash()); }},
      {"Lock", [] {
         // The keyhole is cut last, so that it goes through the finished union.
         return Shape::RoundedRect({22, 12, 52, 42}, 8)
             .Union(Shape::Arc(48, 56, 16, 9, 0, 180))
             .Union(Shape::Segment({32, 54}, {32, 56}, 9))
             .Union(Shape::Segment({64, 54}, {64, 56}, 9))
             .Minus(Shape::Circle(48, 36, 6));
       }},
      {"Gift", [] {
         // The ribbon slot is cut before the bow is added; cutting afterwards would slice the
         // loops, which reach into x 44..52 below y 72.
         return Shape::RoundedRect({18, 12, 60, 44}, 6)
             .Union(Shape::RoundedRect({14, 52, 68, 16}, 5))
             .Minus(Shape::RoundedRect({44, 8, 8, 64}, 0))
             .Union(Shape::Circle(38, 76, 9).Minus(Shape::Circle(38, 76, 4)))
             .Union(Shape::Circle(58, 76, 9).Minus(Shape::Circle(58, 76, 4)));
       }},
      {"Star", [] { return Shape::Star(48, 46, 38, 17, 5).Grown(3); }},
  };
  return kGlyphs;
}

}  // namespace

const std::vector<std::string>& IconPainter::Names() {
  static const std::vector<std::string> kNames = [] {
    std::vector<std::string> names;
    for (const auto& [name, glyph] : Glyphs()) names.push_back(name);
    return names;
  }();
  return kNames;
}

void IconPainter::PaintAll(SpriteLibrary& library) {
  for (const auto& [name, glyph] : Glyphs()) {
    auto texture = std::make_shared<Texture>(kSize, kSize);
    texture->SetName(name);
    ShapePainter painter(*texture);
    const Shape shape = glyph();
    // The shadow is the same shape moved down by 2, and has to be painted before the icon that
    // covers it.
    painter.Fill(shape.Moved(0, -2), Color{0, 0, 0, 0.3f}, 4.0f);
    painter.Fill(shape, Color::White());
    texture->Apply();
    library.Register("Sprites/Icons/" + name, Sprite::Create(std::move(texture)));
  }
}

}  // namespace Engine
