#pragma once

#include <optional>
#include <string>
#include <utility>

#include "engine/core/Vector3.h"

// What a script or a report reads of the play on screen: the board being
// played (or else the first shown one, as the map editor's) and the state of
// the scene's state machine.
class PlayOnScreen {
 public:
  // The shown board's size as (rows, columns); none while no board is shown.
  static std::optional<std::pair<int, int>> BoardSize();
  // The centre of a cell of the shown board on the screen (bottom-left
  // origin); the origin while no board is shown.
  static Engine::Vector2 CellCentre(int row, int col);
  // The current state of the scene's state machine, empty without one.
  static std::string StateName();
};
