#pragma once

#include <cstdlib>
#include <memory>
#include <string>

#include "data/catalogue/LevelCategoryPackMgr.h"
#include "data/tables/StaticDataMgr.h"
#include "data/tables/StringMgr.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/NullAudioOutput.h"
#include "engine/audio/SoundSynth.h"
#include "engine/core/Object.h"
#include "engine/core/Screen.h"
#include "engine/headless/FixedPlatform.h"
#include "engine/headless/HeadlessGame.h"
#include "engine/io/HostEnvironment.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/render/ArtPainter.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/sdl/OffscreenRenderer.h"
#include "engine/sdl/SdlPlatform.h"
#include "menu/browser/MenuMgr.h"
#include "menu/browser/MenuScene.h"
#include "menu/title/StartScene.h"
#include "services/progress/GlobalData.h"
#include "tests/services/ResetProgress.h"
#include "tests/support/ElementPoint.h"
#include "tests/support/TempFolder.h"

// The game's own scenes "Start" and "Menu" over the shipped tables, with a
// fresh player in a data folder of the test's own, sound going nowhere and
// every frame drawn offscreen. "Game" stands in for the game scene: it
// records the level it was asked to play.
class MenuFixture {
 public:
  // Set up before the game and torn down after it: its objects save into
  // the preferences until the world ends.
  struct Environment {
    Environment() {
      Engine::HostEnvironment::SetResourceRoot(SHUNT_SOURCE_DIR "/Assets/Resources");
      Engine::PrefsStore::SetShared(std::make_unique<Engine::PrefsStore>(dir.File("prefs.txt")));
      platform->language = "en_GB.UTF-8";
      platform->dataFolder = dir.File("data");
      Engine::Platform::SetCurrent(platform);
      StringMgr::mInitialized = false;
      StaticDataMgr::mInstance().Clear();
      Engine::AudioOutput::SetCurrent(&audio);
      Reset();
      auto& sprites = Engine::SpriteLibrary::Shared();
      if (!sprites.Contains("Sprites/UI/Panel")) Engine::ArtPainter::PaintAll(sprites);
      auto& clips = Engine::AudioClipLibrary::Shared();
      if (!clips.Find("Sounds/ButtonClick")) Engine::SoundSynth::SynthesizeAll(clips);
    }
    ~Environment() {
      Reset();
      LevelCategoryPackMgr::Clear();
      StaticDataMgr::mInstance().Clear();
      Engine::AudioOutput::SetCurrent(nullptr);
      Engine::PrefsStore::SetShared(nullptr);
      Engine::Platform::SetCurrent(nullptr);
      Engine::HostEnvironment::SetResourceRoot("");
    }
    static void Reset() {
      ResetProgressStore();
      MenuMgr::mReturnFromGame = false;
    }
    Engine::SdlPlatform sdl;
    TempFolder dir;
    std::shared_ptr<Engine::FixedPlatform> platform = std::make_shared<Engine::FixedPlatform>();
    Engine::NullAudioOutput audio;
  };

  MenuFixture() {
    game.RegisterScene(StartScene::kName, [] { StartScene::Build(); });
    game.RegisterScene(MenuScene::kName, MenuScene::Build);
    game.RegisterScene("Game", [this] {
      playedLevel = GlobalData::sCurLevel;
      Engine::Object::Create("GameStandIn");
    });
  }

  // From the start scene through the logos to the title screen.
  bool LaunchToTitle() {
    game.LoadScene(StartScene::kName);
    return game.RunUntil([] { return IsShown("StartUI"); }, 60 * 12);
  }

  static bool IsShown(const char* name) {
    Engine::Object* object = Engine::Object::Find(name);
    return object && object->IsShownInHierarchy();
  }

  void Tap(const Engine::Object* element) { game.Tap(ElementPoint(element)); }

  // With SHUNT_SCREENSHOT_DIR set, the frame is kept there for a person to look at.
  void Screenshot(const std::string& name) {
    if (const char* folder = std::getenv("SHUNT_SCREENSHOT_DIR")) renderer.SaveScreenshot(std::string(folder) + "/" + name + ".png");
  }

  Environment environment;
  Engine::HeadlessGame game{1.0f / 60.0f, {576, 1024}};
  Engine::OffscreenRenderer renderer{game.Backend()};
  uint16_t playedLevel = 0;
};
