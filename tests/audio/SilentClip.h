#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"

// A clip of silence lasting the given time, for tests that only count time.
inline std::shared_ptr<Engine::AudioClip> SilentClip(float seconds) {
  auto clip = std::make_shared<Engine::AudioClip>();
  clip->samples.assign(static_cast<size_t>(seconds * Engine::AudioClip::kSampleRate), 0);
  return clip;
}
