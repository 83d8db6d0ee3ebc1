/*
 * Builds the object that carries the services of a whole run. Create adds them in a fixed order:
 * the keep-alive mark, the event bus, the scheduler, the sound manager with its two tables,
 * whatever the installers bring, and last the tips and the event system. The tables take their
 * clips from the shared library at that moment, so the library has to be filled first.
 */
#include "services/GlobalObjs.h"

#include <string>

#include "engine/audio/AudioClipLibrary.h"
#include "engine/core/Object.h"
#include "engine/ui/EventSystem.h"
#include "services/DontDestroy.h"
#include "services/PlayerServices.h"
#include "services/analytics/RateMgr.h"
#include "services/events/EventMgr.h"
#include "services/events/TaskScheduler.h"
#include "services/tips/GameTipMgrPrefab.h"

using Engine::Object;

// Each name serves twice, as the effect's key and as the end of its clip's path: "GetTip" is
// looked up as "Sounds/GetTip".
std::vector<SoundMgr::SfxConfig> GlobalObjs::SfxTable() {
  using P = ESoundPriority;
  const struct {
    const char* name;
    ESoundPriority priority;
  } effects[] = {{"ButtonClick", P::Normal},   {"SwitchPage", P::Normal},      {"BlockSlide", P::NotImportant},
                 {"BlockDown", P::Normal},     {"BlockPutFailed", P::Normal},  {"GameStart", P::Important},
                 {"GameResult", P::Important}, {"GameWin", P::MostImportant},  {"Lose", P::MostImportant},
                 {"StarShow1", P::Important},  {"StarShow2", P::Important},    {"StarShow3", P::Important},
                 {"CrownShow", P::Important},  {"ShakePhone", P::Normal},      {"GetTip", P::Important},
                 {"OpenBox", P::Important},    {"Double", P::Important}};
  std::vector<SoundMgr::SfxConfig> table;
  for (const auto& effect : effects) {
    table.push_back({effect.name, Engine::AudioClipLibrary::Shared().Find(std::string("Sounds/") + effect.name),
                     effect.priority});
  }
  return table;
}

// Start, Award and Menu share one clip, looked up once; only Game has music of its own.
std::vector<SoundMgr::BgmConfig> GlobalObjs::BgmTable() {
  auto& clips = Engine::AudioClipLibrary::Shared();
  const auto menu = clips.Find("Music/Menu"), game = clips.Find("Music/Game");
  return {{"Start", menu}, {"Award", menu}, {"Menu", menu}, {"Game", game}};
}

const std::vector<GlobalObjs::Installer>& GlobalObjs::DefaultInstallers() {
  // Built on the first call and kept, so the reference stays valid and can serve as the default
  // argument of Create.
  static const std::vector<Installer> kInstallers{PlayerServices::Install};
  return kInstallers;
}

Object* GlobalObjs::Create(const std::vector<Installer>& installers) {
  // A run of the game begins with its long-lived services, and the rate
  // prompt counts the menu entries of one run.
  RateMgr::mMenuSceneEnterCount = 0;
  Object* global = Object::Create(kName);
  global->AddComponent<DontDestroy>();
  global->AddComponent<EventMgr>();
  global->AddComponent<TaskScheduler>();
  auto* sound = global->AddComponent<SoundMgr>();
  sound->m_SfxConfig = SfxTable();
  sound->m_BgmConfig = BgmTable();
  for (const Installer& install : installers) {
    // An empty std::function would throw when called, so such entries are skipped.
    if (install) install(*global);
  }
  GameTipMgrPrefab::Create(global);
  // A child of the kept object, so it crosses scene loads together with the services.
  Object::Create("EventSystem", global)->AddComponent<Engine::EventSystem>();
  return global;
}

Object* GlobalObjs::Find() { return Object::Find(kName); }
