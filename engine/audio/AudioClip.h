#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

// Mono 16-bit PCM at a fixed rate; every clip in the game is made at
// start-up by the synthesiser.
struct AudioClip {
  static constexpr int kSampleRate = 44100;

  std::string name;
  std::vector<int16_t> samples;

  float LengthSeconds() const { return static_cast<float>(samples.size()) / static_cast<float>(kSampleRate); }
};

}  // namespace Engine
