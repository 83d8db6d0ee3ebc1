#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/Component.h"

namespace Engine {

// Plays one clip at a time on the current audio output. Muted sources keep
// playing silently (so unmuting resumes in step); the priority (0..255,
// higher kept first) decides who gives way when voices run short. Stops
// when hidden or destroyed.
class AudioSource : public Component {
 public:
  std::shared_ptr<AudioClip> mClip;
  float mVolume = 1.0f;
  bool mMute = false;
  bool mLoop = false;
  int mPriority = 128;
  bool mPlayOnAwake = false;

  // From the start, replacing what this source was playing.
  void Play();
  void Stop();
  bool IsPlaying() const;
  void SetVolume(float volume);
  float GetVolume() const { return mVolume; }
  void SetMute(bool mute);
  bool IsMuted() const { return mMute; }

 protected:
  void OnStart() override;
  void OnHidden() override { Stop(); }

 private:
  float EffectiveVolume() const { return mMute ? 0.0f : mVolume; }
  AudioOutput::Voice mVoice = AudioOutput::kNoVoice;
};

}  // namespace Engine
