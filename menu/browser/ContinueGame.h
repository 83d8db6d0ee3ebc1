#pragma once

#include <cstdint>

// Where "continue" takes the player: the level after the furthest one
// passed in the first category, in id order, that is open and not finished
// (category 1 counts as such while nothing in it is passed).
class ContinueGame {
 public:
  // The level to start, or 0 when the level browser should open instead.
  static uint16_t NextLevel();
};
