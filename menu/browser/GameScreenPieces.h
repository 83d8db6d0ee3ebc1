#pragma once

// The menus' pieces on the game screen, added to the scene "Game" as it is
// built: the category title between the previous and next level buttons,
// under the board, and the banner announcing a category at its first level.
// On a canvas of its own above the game's screen and below its panels.
class GameScreenPieces {
 public:
  static constexpr int kSortingOrder = 1;
  static void Build();
};
