#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClipLibrary.h"

namespace Engine {

// Makes the game's sound effects and its two music loops at start-up (the
// game ships no audio files). Effects are registered as "Sounds/<name>",
// the loops as "Music/Menu" and "Music/Game".
class SoundSynth {
 public:
  // The effect names the game plays.
  static const std::vector<std::string>& EffectNames();
  // Null for a name that is not an effect.
  static std::shared_ptr<AudioClip> MakeEffect(const std::string& name);
  static std::shared_ptr<AudioClip> MakeMenuMusic();
  static std::shared_ptr<AudioClip> MakeGameMusic();
  static void SynthesizeAll(AudioClipLibrary& library);
};

}  // namespace Engine
