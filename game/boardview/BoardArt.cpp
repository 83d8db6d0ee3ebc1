#include "game/boardview/BoardArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/ArtPainter.h"
#include "engine/render/ShapePainter.h"
#include "engine/render/SpriteLibrary.h"

using namespace Engine;

namespace {

struct TypeShape {
  const char* name;
  int w, h;
};
constexpr std::array<TypeShape, 7> kTypes{
    {{"H_2", 2, 1}, {"H_3", 3, 1}, {"H_4", 4, 1}, {"V_2", 1, 2}, {"V_3", 1, 3}, {"V_4", 1, 4}, {"SQ_2", 2, 2}}};

// The wells of an n × n grid, darker where blocks rest, on a wooden floor.
void PaintTray(SpriteLibrary& library, int n) {
  const int cell = BoardArt::kTrayCellPixels, size = n * cell;
  auto texture = std::make_shared<Texture>(size, size);
  ShapePainter painter(*texture);
  const float s = static_cast<float>(size);
  painter.Fill(Shape::RoundedRect({0, 0, s, s}, 0),
               ShapePainter::VerticalGradient(0, Color::FromBytes(0x33, 0x25, 0x21), s, Color::FromBytes(0x42, 0x30, 0x2A)));
  for (int row = 0; row < n; ++row) {
    for (int col = 0; col < n; ++col) {
      const float x = static_cast<float>(col * cell), y = static_cast<float>(row * cell);
      const Rect well{x + 4, y + 4, static_cast<float>(cell) - 8, static_cast<float>(cell) - 8};
      painter.Fill(Shape::RoundedRect(well, 9), Color{0, 0, 0, 0.28f}, 3.0f);
      painter.Fill(Shape::RoundedRect({well.x + 1, well.y + 2, well.width - 2, well.height - 3}, 8),
                   ShapePainter::VerticalGradient(well.y, Color::FromBytes(0x4B, 0x38, 0x31), well.yMax(),
                                                  Color::FromBytes(0x3E, 0x2E, 0x28)));
    }
  }
  // Board pictures span the template's inner grid, whatever its size.
  library.RegisterTexture("Sprites/Board/Tray_" + std::to_string(n), texture, {}, static_cast<float>(size) / 5.4f);
}

// A ring around a block's outline, in white (the scene tints it), reaching
// a little past the block so the block itself stays fully visible.
void PaintSelection(SpriteLibrary& library, const TypeShape& type) {
  constexpr int kMargin = 14;
  const int w = type.w * ArtPainter::kCellPixels + 2 * kMargin, h = type.h * ArtPainter::kCellPixels + 2 * kMargin;
  auto texture = std::make_shared<Texture>(w, h);
  ShapePainter painter(*texture);
  const Rect body{kMargin - 1.0f, kMargin - 1.0f, static_cast<float>(w - 2 * kMargin + 2), static_cast<float>(h - 2 * kMargin + 2)};
  const Shape ring = Shape::RoundedRect(body, 22).Grown(5).Outline(5.0f);
  painter.Fill(ring, Color{0, 0, 0, 0.45f}, 7.0f);
  painter.Fill(ring, Color::White());
  library.RegisterTexture(std::string("Sprites/Board/Select_") + type.name, texture);
}

// Where the guided block must go: a dashed glowing outline over a faint fill.
void PaintGuideFrame(SpriteLibrary& library, const TypeShape& type) {
  const int w = type.w * ArtPainter::kCellPixels, h = type.h * ArtPainter::kCellPixels;
  auto texture = std::make_shared<Texture>(w, h);
  ShapePainter painter(*texture);
  const Color glow = Color::FromBytes(0xFF, 0xE0, 0x6A);
  const Rect body{8, 8, static_cast<float>(w) - 16, static_cast<float>(h) - 16};
  painter.Fill(Shape::RoundedRect(body, 18), Color{glow.r, glow.g, glow.b, 0.16f});
  const Shape ring = Shape::RoundedRect(body, 18).Outline(4.5f);
  painter.Fill(ring, Color{glow.r, glow.g, glow.b, 0.5f}, 8.0f);
  // Dashes: the ring cut by a diagonal stripe pattern.
  const float period = 26.0f;
  Shape dashes = ring;
  dashes.distance = [ring, period](float x, float y) {
    const float phase = std::fmod(x + y + 1000.0f * period, period) - period * 0.5f;
    const float gap = std::abs(phase) - period * 0.28f;
    return std::max(ring.distance(x, y), -gap);
  };
  painter.Fill(dashes, glow);
  library.RegisterTexture(std::string("Sprites/Guide/Frame_") + type.name, texture);
}

// A bold arrow pointing right, turned for the other directions.
void PaintGuideArrows(SpriteLibrary& library) {
  const int size = 100;
  const Color fill = Color::FromBytes(0xFF, 0xF3, 0xC4), edge = Color::FromBytes(0xE0, 0x7A, 0x10);
  auto point = [](float x, float y, int turn) -> Point2 {
    const float cx = 50, cy = 50, dx = x - cx, dy = y - cy;
    switch (turn) {
      case 1: return {cx - dy, cy + dx};  // up
      case 2: return {cx - dx, cy - dy};  // left
      case 3: return {cx + dy, cy - dx};  // down
      default: return {x, y};
    }
  };
  const std::array<std::pair<const char*, int>, 4> kDirections{{{"Right", 0}, {"Up", 1}, {"Left", 2}, {"Down", 3}}};
  for (const auto& [name, turn] : kDirections) {
    auto texture = std::make_shared<Texture>(size, size);
    ShapePainter painter(*texture);
    std::vector<Point2> outline;
    for (auto [x, y] : std::array<std::pair<float, float>, 7>{
             {{14, 38}, {52, 38}, {52, 18}, {88, 50}, {52, 82}, {52, 62}, {14, 62}}}) {
      outline.push_back(point(x, y, turn));
    }
    const Shape arrow = Shape::Polygon(outline);
    painter.Fill(arrow.Grown(5).Moved(0, -3), Color{0, 0, 0, 0.3f}, 6.0f);
    painter.Fill(arrow.Grown(5), edge);
    painter.Fill(arrow, fill);
    library.RegisterTexture(std::string("Sprites/Guide/Arrow_") + name, texture);
  }
}

// The way out in the right border: a dark opening with chevrons pointing
// out, 40 × 100 pixels like a border piece one cell long.
void PaintExitGate(SpriteLibrary& library) {
  auto texture = std::make_shared<Texture>(40, 100);
  ShapePainter painter(*texture);
  painter.Fill(Shape::RoundedRect({4, 4, 32, 92}, 8), Color::FromBytes(0x1E, 0x15, 0x12));
  painter.Fill(Shape::RoundedRect({7, 8, 26, 84}, 6),
               ShapePainter::VerticalGradient(8, Color::FromBytes(0x2A, 0x1D, 0x19), 92, Color::FromBytes(0x35, 0x26, 0x21)));
  const Color chevron = Color::FromBytes(0xC8, 0xB4, 0x8C, 0xC0);
  for (float y : {34.0f, 66.0f}) {
    painter.Fill(Shape::Segment({14, y + 9}, {24, y}, 4.0f), chevron);
    painter.Fill(Shape::Segment({24, y}, {14, y - 9}, 4.0f), chevron);
  }
  library.RegisterTexture("Sprites/Board/ExitGate", texture);
}

}  // namespace

void BoardArt::PaintAll(SpriteLibrary& library) {
  if (!library.Contains("Sprites/Blocks/H_2")) ArtPainter::PaintAll(library);
  if (library.Contains("Sprites/Board/Tray_5")) return;
  for (int n = 5; n <= 8; ++n) PaintTray(library, n);
  for (const TypeShape& type : kTypes) {
    PaintSelection(library, type);
    PaintGuideFrame(library, type);
  }
  PaintGuideArrows(library);
  PaintExitGate(library);
  // The red block is a two-cell horizontal one in every shipped level; the
  // editor may make any type red, and it must still read as the red block.
  for (const TypeShape& type : kTypes) {
    if (std::string(type.name) == "H_2") continue;
    library.RegisterTexture(std::string("Sprites/Blocks/Red_") + type.name,
                            ArtPainter::PaintBlock(type.w, type.h, ArtPainter::RedColor(0), true));
  }
}
