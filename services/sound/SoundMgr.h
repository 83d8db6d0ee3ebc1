#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Subscription.h"
#include "services/sound/SoundDefine.h"

namespace Engine {
class AudioSource;
}

// The single owner of the game's audio, on the keep-alive object: one
// looping music channel whose tune follows the loaded scene, and one source
// per named effect. The music and effects switches are stored in the
// preferences and announced with "OnSndOnOffChanged" so every other source
// (SoundCtrl) follows them. Static entry points do nothing without a manager.
class SoundMgr : public Engine::Component {
 public:
  struct BgmConfig {
    std::string m_SceneName;
    std::shared_ptr<Engine::AudioClip> m_Music;
  };
  struct SfxConfig {
    std::string m_SfxName;
    std::shared_ptr<Engine::AudioClip> m_Sfx;
    ESoundPriority m_Priority = ESoundPriority::Normal;
  };

  static SoundMgr* mInstance;
  static bool mMusicOn;
  static bool mSndEffectOn;

  // Scene data: the music of each scene (several tunes per scene allowed)
  // and the effect table.
  std::vector<BgmConfig> m_BgmConfig;
  std::vector<SfxConfig> m_SfxConfig;

  Engine::AudioSource* mBgmAudioSource = nullptr;
  std::vector<Engine::AudioSource*> mSfxAudioSources;
  std::map<std::string, std::vector<std::shared_ptr<Engine::AudioClip>>> mBgmDic;
  std::map<std::string, Engine::AudioSource*> mSfxDic;

  // Restarts the named effect at the volume; effects play (silently) while
  // switched off, so switching them on never replays anything.
  static void PlaySoundEffect(const std::string& sfxName, float volume);
  // One of the scene's tunes, picked at random.
  static void PlayMusic(const std::string& sceneName, bool crossFade);
  static void PlayMusic(const std::shared_ptr<Engine::AudioClip>& clip, bool crossFade);
  static void StopMusic(bool fadeOut);
  static void SetMusic(bool on);
  static void SetSndEffect(bool on);

  // The voice priority handed to the platform: 64, 128, 200, 255.
  static int PriorityNumber(ESoundPriority priority);

  void OnSceneLoaded(const std::string& scene);

 protected:
  void OnCreated() override;
  void OnStart() override;
  void OnDestroyed() override;

 private:
  Engine::Routine CrossFade(std::shared_ptr<Engine::AudioClip> clip);
  Engine::Routine FadeOut();

  Engine::Subscription mSceneLoaded;
};
