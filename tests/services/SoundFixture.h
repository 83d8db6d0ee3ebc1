#pragma once

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/NullAudioOutput.h"
#include "engine/core/Object.h"
#include "engine/headless/HeadlessGame.h"
#include "engine/prefs/PrefsStore.h"
#include "services/events/EventMgr.h"
#include "services/sound/SoundMgr.h"
#include "tests/support/TempFolder.h"

// A game with a bus and a sound manager on a kept object "GlobalObjs", the
// null audio output and a preference file of the test's own. Clips are
// short silences with names; only their lengths matter to the null output.
class SoundFixture : public ::testing::Test {
 protected:
  static std::shared_ptr<Engine::AudioClip> Clip(const std::string& name, float seconds = 0.5f) {
    auto clip = std::make_shared<Engine::AudioClip>();
    clip->name = name;
    clip->samples.assign(static_cast<size_t>(seconds * Engine::AudioClip::kSampleRate), 0);
    return clip;
  }

  void SetUp() override {
    Engine::PrefsStore::SetShared(std::make_unique<Engine::PrefsStore>(mDir.File("prefs.txt")));
    Engine::AudioOutput::SetCurrent(&out);
  }
  void TearDown() override {
    Engine::AudioOutput::SetCurrent(nullptr);
    Engine::PrefsStore::SetShared(nullptr);
  }

  // Loads "Start" with the manager configured by `configure`, and runs its
  // first frame (the manager starts).
  void StartGame(const std::function<void(SoundMgr&)>& configure = {}) {
    game.RegisterScene("Start", [&, configure] {
      Engine::Object* global = Engine::Object::Create("GlobalObjs");
      global->KeepAlive();
      global->AddComponent<EventMgr>();
      sound = global->AddComponent<SoundMgr>();
      sound->m_SfxConfig = {{"ButtonClick", click, ESoundPriority::Normal},
                            {"GameWin", win, ESoundPriority::MostImportant},
                            {"BlockSlide", slide, ESoundPriority::NotImportant}};
      sound->m_BgmConfig = {{"Menu", menuTune}, {"Game", gameTune}};
      if (configure) configure(*sound);
    });
    game.LoadScene("Start");
    game.RunFrames(1);
  }

  Engine::AudioSource* Sfx(const std::string& name) const { return sound->mSfxDic.at(name); }

  // Counts "OnSndOnOffChanged" and checks its argument is the empty text.
  struct Announcements {
    int count = 0;
    void On(const std::any& param) {
      const std::string* text = EventMgr::TextOf(param);
      if (text && text->empty()) ++count;
    }
  };

  TempFolder mDir;
  Engine::NullAudioOutput out;
  Engine::HeadlessGame game{1.0f / 64.0f};
  SoundMgr* sound = nullptr;
  std::shared_ptr<Engine::AudioClip> click = Clip("ButtonClick", 0.1f), win = Clip("GameWin", 1.5f),
                                     slide = Clip("BlockSlide", 0.2f), menuTune = Clip("Menu", 20),
                                     gameTune = Clip("Game", 20);
};
