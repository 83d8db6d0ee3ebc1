/*
 * Imitates a device with a limited number of voices by noting when each clip would end. Play,
 * Advance and DropFinished remove voices whose time is over.
 */
#include "engine/audio/NullAudioOutput.h"

#include <algorithm>

#include "engine/core/World.h"

namespace Engine {

double NullAudioOutput::Now() const {
  const World* world = World::Current();
  return world ? world->Clock().gameTime : mManualTime;
}

void NullAudioOutput::DropFinished() {
  const double now = Now();
  std::erase_if(mVoices, [now](const auto& entry) { return !entry.second.loop && now >= entry.second.end; });
}

AudioOutput::Voice NullAudioOutput::Play(std::shared_ptr<const AudioClip> clip, float volume, bool loop, int priority) {
  // An empty clip takes no voice and does not count as started.
  if (!clip || clip->samples.empty()) return kNoVoice;
  DropFinished();
  if (static_cast<int>(mVoices.size()) >= kVoices) {
    // With all voices busy, the lowest priority gives way, and among equals the smallest handle,
    // which is the oldest. If the weakest has 128, a new clip of 128 replaces it, while one of 100
    // is refused.
    auto weakest = std::min_element(mVoices.begin(), mVoices.end(),
                                    [](const auto& a, const auto& b) { return a.second.priority < b.second.priority; });
    if (weakest->second.priority > priority) return kNoVoice;
    mVoices.erase(weakest);
  }
  const Voice voice = mNext++;
  mVoices[voice] = {Now() + clip->LengthSeconds(), loop, volume, priority};
  ++mStarted;
  return voice;
}

void NullAudioOutput::Stop(Voice voice) { mVoices.erase(voice); }

void NullAudioOutput::SetVolume(Voice voice, float volume) {
  auto it = mVoices.find(voice);
  if (it != mVoices.end()) it->second.volume = volume;
}

bool NullAudioOutput::IsPlaying(Voice voice) const {
  auto it = mVoices.find(voice);
  // The time is compared here because finished voices stay in the map until the next DropFinished.
  return it != mVoices.end() && (it->second.loop || Now() < it->second.end);
}

void NullAudioOutput::Advance(float seconds) {
  mManualTime += seconds;
  DropFinished();
}

float NullAudioOutput::VolumeOf(Voice voice) const {
  auto it = mVoices.find(voice);
  return it == mVoices.end() ? 0.0f : it->second.volume;
}

}  // namespace Engine
