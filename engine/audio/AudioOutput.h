#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"

namespace Engine {

// Where audio sources send their clips: the SDL2_mixer device in the game,
// the null output in tests and headless runs. A voice is one playing clip;
// a handle stays valid (and answers not-playing) after its voice ends.
class AudioOutput {
 public:
  using Voice = uint32_t;
  static constexpr Voice kNoVoice = 0;

  virtual ~AudioOutput() = default;
  // Priority 0..255, higher kept first when voices run short. kNoVoice when
  // nothing could be started.
  virtual Voice Play(std::shared_ptr<const AudioClip> clip, float volume, bool loop, int priority) = 0;
  virtual void Stop(Voice voice) = 0;
  virtual void SetVolume(Voice voice, float volume) = 0;
  virtual bool IsPlaying(Voice voice) const = 0;
  // Advances the null output's clock where no world keeps game time; the
  // devices ignore it.
  virtual void Advance(float seconds) { (void)seconds; }

  // The output sources use when none is given; a null output until the
  // platform installs its device.
  static AudioOutput& Current();
  static void SetCurrent(AudioOutput* output);
};

}  // namespace Engine
