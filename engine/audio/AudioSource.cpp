/*
 * Turns a source's clip, volume and mute into calls on the current output, remembering one voice
 * handle.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

namespace Engine {

void AudioSource::OnStart() {
  if (mPlayOnAwake) Play();
}

void AudioSource::Play() {
  // Frees the old voice first, so a source never holds two, and one without a clip falls silent.
  Stop();
  if (!mClip) return;
  mVoice = AudioOutput::Current().Play(mClip, EffectiveVolume(), mLoop, std::clamp(mPriority, 0, 255));
}

void AudioSource::Stop() {
  if (mVoice != AudioOutput::kNoVoice) AudioOutput::Current().Stop(mVoice);
  mVoice = AudioOutput::kNoVoice;
}

bool AudioSource::IsPlaying() const { return mVoice != AudioOutput::kNoVoice && AudioOutput::Current().IsPlaying(mVoice); }

void AudioSource::SetVolume(float volume) {
  mVolume = std::clamp(volume, 0.0f, 1.0f);
  if (mVoice != AudioOutput::kNoVoice) AudioOutput::Current().SetVolume(mVoice, EffectiveVolume());
}

void AudioSource::SetMute(bool mute) {
  mMute = mute;
  // Muting only sends volume 0: the voice runs on and mVolume keeps the level for unmuting.
  if (mVoice != AudioOutput::kNoVoice) AudioOutput::Current().SetVolume(mVoice, EffectiveVolume());
}

}  // namespace Engine
