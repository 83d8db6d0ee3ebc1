#pragma once

namespace Engine {
class SpriteLibrary;
}

// The pictures of the board screen that the shared art does not hold,
// painted once into the sprite library:
//   "Sprites/Board/Tray_<5..8>"            the grid of cell wells of a board size
//   "Sprites/Board/Select_<type>"          the keyboard selection ring of a block type
//   "Sprites/Guide/Frame_<type>"           the move guide's outline of a block type
//   "Sprites/Guide/Arrow_<Up|Down|Left|Right>"
//   "Sprites/Board/ExitGate"               the opening in the right border
//   "Sprites/Blocks/Red_<type>"            a red block of a type other than H_2
// Block-sized pictures are 100 pixels per cell at 100 pixels per unit, like
// the blocks, so they take a block's scale. The shared art (blocks, borders,
// exit light) is painted too when it is missing.
class BoardArt {
 public:
  static constexpr int kTrayCellPixels = 72;

  static void PaintAll(Engine::SpriteLibrary& library);
};
