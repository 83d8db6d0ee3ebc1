/*
 * Holds the one table of scene names and their build functions. Registration and the name check
 * both read it, so a name that Has accepts is one that RegisterAll registers.
 */
#include "app/shunt/game/SceneCatalog.h"

#include <array>
#include <utility>

#include "app/shunt/game/SandboxScene.h"
#include "engine/core/SceneManager.h"
#include "game/GameScene.h"
#include "menu/MenuScene.h"
#include "menu/StartScene.h"
#include "rewards/AwardScene.h"

namespace {
using Entry = std::pair<std::string_view, void (*)()>;
// The count must match the list: too many entries do not compile, and too few leave a blank name
// with a null builder. The builders are stored as pointers and nothing is built here.
constexpr std::array<Entry, 5> kScenes{{{StartScene::kName, &StartScene::Build},
                                        {AwardScene::kName, &AwardScene::Build},
                                        {MenuScene::kName, &MenuScene::Build},
                                        {GameScene::kName, &GameScene::Build},
                                        {SandboxScene::kName, &SandboxScene::Build}}};
}  // namespace

void SceneCatalog::RegisterAll(Engine::SceneManager& scenes) {
  for (const auto& [name, build] : kScenes) scenes.Register(std::string(name), build);
}

bool SceneCatalog::Has(std::string_view name) {
  for (const auto& [known, build] : kScenes) {
    if (known == name) return true;
  }
  return false;
}
