#include "engine/audio/NullAudioOutput.h"

#include <algorithm>

namespace Engine {

AudioOutput::Voice NullAudioOutput::Play(std::shared_ptr<const AudioClip> clip, float volume, bool loop, int priority) {
  if (!clip || clip->samples.empty()) return kNoVoice;
  if (static_cast<int>(mVoices.size()) >= kVoices) {
    auto weakest = std::min_element(mVoices.begin(), mVoices.end(),
                                    [](const auto& a, const auto& b) { return a.second.priority < b.second.priority; });
    if (weakest->second.priority > priority) return kNoVoice;
    mVoices.erase(weakest);
  }
  const Voice voice = mNext++;
  mVoices[voice] = {clip->LengthSeconds(), loop, volume, priority};
  ++mStarted;
  return voice;
}

void NullAudioOutput::Stop(Voice voice) { mVoices.erase(voice); }

void NullAudioOutput::SetVolume(Voice voice, float volume) {
  auto it = mVoices.find(voice);
  if (it != mVoices.end()) it->second.volume = volume;
}

bool NullAudioOutput::IsPlaying(Voice voice) const { return mVoices.count(voice) != 0; }

void NullAudioOutput::Advance(float seconds) {
  for (auto it = mVoices.begin(); it != mVoices.end();) {
    it->second.remaining -= seconds;
    if (!it->second.loop && it->second.remaining <= 0.0f) {
      it = mVoices.erase(it);
    } else {
      ++it;
    }
  }
}

float NullAudioOutput::VolumeOf(Voice voice) const {
  auto it = mVoices.find(voice);
  return it == mVoices.end() ? 0.0f : it->second.volume;
}

}  // namespace Engine
