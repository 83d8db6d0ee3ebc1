// The game's start-up with a fresh data folder on the offscreen renderer, up
// to the first drawn frame of the title screen, without the logo's seconds:
// the platform, the painted art and synthesised sounds, the scene "Start"
// with the long-lived services (tables, catalogue, progress, rewards), its
// first frame, then the scene "Menu" built and its title screen drawn.
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include "harness/GameAssets.h"
#include "app/shunt/shuntgame/SceneCatalog.h"
#include "data/catalogue/LevelCategoryPackMgr.h"
#include "data/tables/StaticDataMgr.h"
#include "data/tables/StringMgr.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/NullAudioOutput.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/headless/HeadlessGame.h"
#include "engine/io/HostEnvironment.h"
#include "engine/log/Log.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/sdl/OffscreenRenderer.h"
#include "engine/sdl/SdlPlatform.h"
#include "services/progress/GlobalData.h"

namespace fs = std::filesystem;

namespace {

// What a new process would not have yet: the loaded tables, the catalogue,
// the progress and the pictures painted on demand.
void ForgetTheLastStart(const fs::path& data) {
  LevelCategoryPackMgr::Clear();
  StaticDataMgr::mInstance().Clear();
  GlobalData::sIsLoaded = false;
  GlobalData::sCurPassedLevels.clear();
  StringMgr::mInitialized = false;
  for (const char* folder : {"Menu", "GroupTypeName", "CategoryName", "CategoryNameInGame", "CategoryNameForNotice"}) {
    Engine::SpriteLibrary::Shared().ForgetPainted(folder);
  }
  fs::remove_all(data);
  fs::create_directories(data);
  Engine::HostEnvironment::SetDataFolder(data.string());
  Engine::PrefsStore::SetShared(nullptr);
}

bool TitleShown() {
  Engine::Object* title = Engine::Object::Find("StartUI");
  return title && title->IsShownInHierarchy();
}

void BM_StartToTitleScreen(benchmark::State& state) {
  Engine::Log::SetTerminalEnabled(false);
  Engine::HostEnvironment::SetResourceRoot(std::string(SHUNT_SOURCE_DIR) + "/Assets/Resources");
  const fs::path data = fs::temp_directory_path() / ("shunt-startup-bench-" + std::to_string(::getpid()));
  Engine::NullAudioOutput audio;
  Engine::AudioOutput::SetCurrent(&audio);
  for (auto _ : state) {
    state.PauseTiming();
    ForgetTheLastStart(data);
    state.ResumeTiming();
    {
      Engine::SdlPlatform platform;
      GameAssets::PaintAndSynthesize();
      Engine::HeadlessGame game;
      Engine::OffscreenRenderer renderer(game.Backend());
      SceneCatalog::RegisterAll(game.GetWorld().Scenes());
      game.LoadScene("Start");
      game.RunFrames(1);
      // The logo's seconds are the player's to wait, not the program's.
      Engine::SceneManager::LoadScene("Menu");
      if (!game.RunUntil(TitleShown, 10)) state.SkipWithError("the title screen did not show");
      game.RunFrames(1);
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
  Engine::AudioOutput::SetCurrent(nullptr);
  fs::remove_all(data);
}
BENCHMARK(BM_StartToTitleScreen)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

}  // namespace
