#pragma once

#include "engine/core/SceneManager.h"

// The game scene's way back to the menus. A game that sends the player back
// marks it, so the menu opens its level browser, where the player was,
// rather than the title screen (the menu reads and clears the mark as
// MenuMgr::mReturnFromGame).
class MenuReturn {
 public:
  static inline bool sReturnFromGame = false;

  static void LoadMenu() {
    sReturnFromGame = true;
    Engine::SceneManager::LoadScene("Menu");
  }
};
