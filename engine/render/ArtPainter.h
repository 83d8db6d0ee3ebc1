#pragma once

#include <memory>
#include <string>

#include "engine/render/Color.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/Texture.h"

namespace Engine {

// Paints the game's pictures at start-up; the game ships no image files.
// Every picture is registered in a sprite library under a resource name:
//   "Sprites/Blocks/<H_2|H_3|H_4|V_2|V_3|V_4|SQ_2>", "Sprites/Blocks/Red_<0..4>"
//   "Sprites/Board/<Cell|Border_Horizontal|Border_Vertical|Frame|Exit>"
//   "Sprites/UI/<Star|StarEmpty|Crown|Panel|PanelDark|Button|ButtonBlue|
//                SliderTrack|SliderFill|SliderKnob|Toggle_On|Toggle_Off|
//                White|Background|Glow>"
//   "Sprites/Icons/<name>" for the names of IconPainter.
// Blocks are 100 pixels per cell at 100 pixels per unit, so one cell is one
// world unit.
class ArtPainter {
 public:
  static constexpr int kCellPixels = 100;
  static constexpr int kRedColorCount = 5;

  static void PaintAll(SpriteLibrary& library);

  // A block picture of cells × cells in the given body colour; the red block
  // also carries an arrow towards the exit.
  static std::shared_ptr<Texture> PaintBlock(int cellsWide, int cellsHigh, Color body, bool withArrow);
  static Color BlockColor(const std::string& typeName);
  static Color RedColor(int index);

 private:
  static void PaintBlocks(SpriteLibrary& library);
  static void PaintBoard(SpriteLibrary& library);
  static void PaintRewards(SpriteLibrary& library);
  static void PaintPanels(SpriteLibrary& library);
};

}  // namespace Engine
