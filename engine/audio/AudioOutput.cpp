/*
 * Holds the installed output without owning it, and answers with a single null output while none
 * is set.
 */
#include "engine/audio/AudioOutput.h"

#include "engine/audio/NullAudioOutput.h"

namespace Engine {
namespace {
AudioOutput* gCurrent = nullptr;
}

AudioOutput& AudioOutput::Current() {
  static NullAudioOutput fallback;
  return gCurrent ? *gCurrent : fallback;
}

void AudioOutput::SetCurrent(AudioOutput* output) { gCurrent = output; }

}  // namespace Engine
