#include "app/shunt/shuntgame/SceneCatalog.h"

#include <array>
#include <utility>
#include <vector>

#include "app/shunt/shuntgame/SandboxScene.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "game/playscreen/GameScene.h"
#include "menu/title/AutoReturnStartScene.h"
#include "menu/browser/GameScreenPieces.h"
#include "menu/browser/MenuScene.h"
#include "menu/title/StartScene.h"
#include "rewards/award/AwardScene.h"
#include "rewards/RewardServices.h"
#include "services/PlayerServices.h"

namespace {
using Entry = std::pair<std::string_view, void (*)()>;
// The start scene makes the long-lived services of every layer. In the game
// scene Escape pauses (and the pause panel leads back to the menus).
const std::vector<GlobalObjs::Installer>& Installers() {
  static const std::vector<GlobalObjs::Installer> kInstallers{PlayerServices::Install, RewardServices::Install};
  return kInstallers;
}
void BuildStart() { StartScene::Build(Installers()); }
// The award needs the progress store: opened on its own it goes to "Start".
void BuildAward() {
  AwardScene::Build();
  Engine::Object::Create("AutoReturnStartScene")->AddComponent<AutoReturnStartScene>();
}
// The menus add the category title and the new-category banner; opened on
// its own (--scene Game), the scene goes back to Start.
void BuildGame() {
  GameScene::Build();
  GameScreenPieces::Build();
  Engine::Object::Create("AutoReturnStartScene")->AddComponent<AutoReturnStartScene>();
}
constexpr std::array<Entry, 5> kScenes{{{StartScene::kName, &BuildStart},
                                        {AwardScene::kName, &BuildAward},
                                        {MenuScene::kName, &MenuScene::Build},
                                        {GameScene::kName, &BuildGame},
                                        {SandboxScene::kName, &SandboxScene::Build}}};
}  // namespace

void SceneCatalog::RegisterAll(Engine::SceneManager& scenes) {
  for (const auto& [name, build] : kScenes) scenes.Register(std::string(name), build);
}

void SceneCatalog::CreateServices() { StartScene::CreateServices(Installers()); }

bool SceneCatalog::Has(std::string_view name) {
  for (const auto& [known, build] : kScenes) {
    if (known == name) return true;
  }
  return false;
}
