#pragma once

#include <cstdint>

// Starts a level from the menus: the game logic's level loading (it records
// the level and loads the scene "Game").
class LevelStarter {
 public:
  static void Start(uint16_t levelID);
};
