#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace Engine {

enum class Timbre { Sine, Bell, Pluck, Soft, Bass };

// A float mix buffer that notes and noise bursts are added to, then
// rendered to a 16-bit clip. Every note has a short attack and a smooth
// release, so nothing clicks; the final soft limiter keeps chords from
// clipping harshly.
class SynthTrack {
 public:
  explicit SynthTrack(float seconds);

  void Note(float start, float frequency, float duration, float volume, Timbre timbre);
  // A frequency sweep, for slides and swooshes.
  void Sweep(float start, float fromHz, float toHz, float duration, float volume);
  // Filtered noise, brighter for a higher `brightness` (0..1).
  void Noise(float start, float duration, float volume, float brightness);

  std::shared_ptr<AudioClip> Render(const std::string& name, float peak = 0.7f) const;

  static float Midi(int note);

 private:
  std::vector<float> mMix;
};

}  // namespace Engine
