#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/SoundSynth.h"
#include "engine/core/Object.h"
#include "services/GlobalObjs.h"
#include "services/PlayerServices.h"
#include "services/analytics/UmengMgr.h"
#include "services/events/EventMgr.h"
#include "services/progress/GlobalData.h"
#include "services/tips/GameTipMgr.h"
#include "services/tips/TextIconTip.h"
#include "tests/services/ResetProgress.h"
#include "tests/services/ServicesFixture.h"

// Records the events of the bus that a test listens to, in firing order.
class EventRecorder {
 public:
  void Listen(std::initializer_list<const char*> names) {
    for (const char* name : names) {
      mHooks.push_back(std::make_unique<Hook>(Hook{this, name}));
      EventMgr::AddEventHandler(name, EventCallBack(mHooks.back().get(), &Hook::On));
    }
  }

  std::vector<std::string> events;
  std::vector<std::any> params;

 private:
  struct Hook {
    EventRecorder* owner;
    std::string name;
    void On(const std::any& param) {
      owner->events.push_back(name);
      owner->params.push_back(param);
    }
  };
  std::vector<std::unique_ptr<Hook>> mHooks;
};

// ServicesFixture with the scene "Start" carrying the global object as the
// game assembles it (bus, scheduler, sound, tips) with the analytics facade
// and the progress store installed. "Menu"
// and "Game" are empty scenes to move between.
class ProgressFixture : public ServicesFixture {
 public:
  ProgressFixture() {
    auto& clips = Engine::AudioClipLibrary::Shared();
    if (!clips.Find("Sounds/GetTip")) Engine::SoundSynth::SynthesizeAll(clips);
    // The progress store loads the tables itself.
    StaticDataMgr::mInstance().Clear();
    ResetProgressStore();
    game.RegisterScene("Start", [] { GlobalObjs::Create({PlayerServices::Install}); });
    game.RegisterScene("Menu", [] { Engine::Object::Create("Menu"); });
    game.RegisterScene("Game", [] { Engine::Object::Create("Game"); });
  }
  ~ProgressFixture() { ResetProgressStore(); }

  // The tips waiting to be shown, as title | text | whether the icon was found.
  static std::vector<std::string> QueuedTips() {
    std::vector<std::string> tips;
    for (const auto& tip : GameTipMgr::mInstance->m_TipQueue) {
      const auto* withIcon = dynamic_cast<const TextIconTip*>(tip.get());
      tips.push_back(withIcon ? withIcon->mTitle + " | " + withIcon->mText + (withIcon->mIconSprite ? " | icon" : "")
                              : "?");
    }
    return tips;
  }

  // Loads "Start" and runs the frame in which the progress store starts.
  void Launch() {
    game.LoadScene("Start");
    game.RunFrames(1);
  }
};
