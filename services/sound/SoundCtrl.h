#pragma once

#include <any>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "services/sound/SoundDefine.h"

namespace Engine {
class AudioSource;
}

// Makes the audio sources of its object follow the player's switch for
// their kind (music or effects), and plays clips over them in turn.
class SoundCtrl : public Engine::Component {
 public:
  // Scene data.
  ESoundType mSoundType = ESoundType::EST_Sound;

  std::vector<Engine::AudioSource*> mAudioSrc;
  // The source used last.
  int curClipIdx = 0;

  // On the next source in turn, never looping (the loop argument is kept
  // for the callers' sake and does not change that).
  void PlayClip(const std::shared_ptr<Engine::AudioClip>& clip, bool loop);
  // The first source holding the clip.
  void StopClip(const std::shared_ptr<Engine::AudioClip>& clip);
  void StopAll();

  void OnSndOnOffChanged(const std::any& param);

 protected:
  void OnStart() override;
  void OnDestroyed() override;

 private:
  void ApplySettings();
};
