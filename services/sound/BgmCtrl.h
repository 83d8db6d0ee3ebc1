#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace Engine {
class AudioSource;
}

// A self-contained music player on its own audio source, with its own
// stored volume ("AudioVol"); it fades one tune out before the next.
class BgmCtrl : public Engine::Component {
 public:
  enum class EBmgPlayType { EBPT_Rand = 0 };
  enum class EBgmIndex { MENU = 0, GAME_LXL = 1, GAME_SL = 2 };

  static BgmCtrl* instance;

  // Scene data, indexed by EBgmIndex.
  std::vector<std::shared_ptr<Engine::AudioClip>> bgmList;
  EBmgPlayType playType = EBmgPlayType::EBPT_Rand;
  Engine::AudioSource* audioSrc = nullptr;
  bool musicStarted = false;
  EBgmIndex bgmIndex = EBgmIndex::MENU;
  // Volume units per second of the fade.
  float fadeSpeed = 0.8f;

  void SwitchBgmByIndex(EBgmIndex index);
  void StartPlayMusic() { musicStarted = true; }
  Engine::AudioSource* GetBmgAS() const { return audioSrc; }

 protected:
  void OnCreated() override;
  void OnStart() override;
  void OnDestroyed() override;

 private:
  Engine::Routine SwitchTo(EBgmIndex index);
  // Puts the tune on the source at the stored volume and plays it; nothing
  // for an index the list does not have.
  void PlayAt(EBgmIndex index);
};
