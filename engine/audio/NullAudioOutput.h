#pragma once

#include <map>

#include "engine/audio/AudioOutput.h"

namespace Engine {

// Plays nothing but keeps time: a clip is playing until the current world's
// game time (or, without a world, the time given to Advance) has passed its
// length, forever when looping, so tests see the same playing and stopped
// states a player would hear.
class NullAudioOutput : public AudioOutput {
 public:
  static constexpr int kVoices = 32;

  Voice Play(std::shared_ptr<const AudioClip> clip, float volume, bool loop, int priority) override;
  void Stop(Voice voice) override;
  void SetVolume(Voice voice, float volume) override;
  bool IsPlaying(Voice voice) const override;
  void Advance(float seconds) override;

  float VolumeOf(Voice voice) const;
  int StartedCount() const { return mStarted; }

 private:
  double Now() const;
  void DropFinished();

  struct Playing {
    double end;
    bool loop;
    float volume;
    int priority;
  };
  std::map<Voice, Playing> mVoices;
  Voice mNext = 1;
  double mManualTime = 0;
  int mStarted = 0;
};

}  // namespace Engine
