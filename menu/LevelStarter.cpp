#include "menu/LevelStarter.h"

#include "engine/core/SceneManager.h"
#include "services/progress/GlobalData.h"

// Until the game scene's logic takes the level itself, the menus record it
// where the game reads it and load the scene.
void LevelStarter::Start(uint16_t levelID) {
  GlobalData::sCurLevel = levelID;
  Engine::SceneManager::LoadScene("Game");
}
