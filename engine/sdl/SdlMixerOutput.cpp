/*
 * Plays clips by giving each voice a mixer channel. Play picks the channel, has ChunkFor supply
 * the clip's stereo samples, and records a fresh voice number in mChannels. Stop, SetVolume and
 * IsPlaying find the channel again by that number, so a voice whose channel went to another sound
 * is simply not found and the call does nothing.
 */
#include "engine/sdl/SdlMixerOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"

namespace Engine {

SdlMixerOutput::SdlMixerOutput() : mChannels(kChannels) {
  // Remembered apart from mOpen: the device can fail to open after the subsystem started, and the
  // destructor must still quit it.
  mAudioStarted = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (!mAudioStarted || Mix_OpenAudio(AudioClip::kSampleRate, AUDIO_S16SYS, 2, 1024) != 0) {
    Log::Warning(std::string("Audio device unavailable, playing silently: ") + SDL_GetError());
    return;
  }
  Mix_AllocateChannels(kChannels);
  mOpen = true;
  AudioOutput::SetCurrent(this);
}

SdlMixerOutput::~SdlMixerOutput() {
  if (&AudioOutput::Current() == this) AudioOutput::SetCurrent(nullptr);
  if (mOpen) {
    // Silence every channel before the chunks, whose samples they read, are freed below.
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
  }
  for (auto& [key, chunk] : mChunks) Mix_FreeChunk(chunk->chunk);
  if (mAudioStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Chunks are keyed by clip address, which a new clip can inherit from a freed one; the weak
// pointer tells the two apart.
Mix_Chunk* SdlMixerOutput::ChunkFor(const std::shared_ptr<const AudioClip>& clip) {
  auto& entry = mChunks[clip.get()];
  if (entry && entry->clip.lock() == clip) return entry->chunk;
  if (entry) {
    // The clip that had this address is gone; its channel may still use it.
    for (int i = 0; i < kChannels; ++i) {
      if (Mix_GetChunk(i) == entry->chunk) Mix_HaltChannel(i);
    }
    Mix_FreeChunk(entry->chunk);
  }
  entry = std::make_unique<Chunk>();
  entry->clip = clip;
  entry->stereo.reserve(clip->samples.size() * 2);
  // Each mono sample goes to both sides: 5, -3 becomes 5, 5, -3, -3.
  for (int16_t s : clip->samples) {
    entry->stereo.push_back(s);
    entry->stereo.push_back(s);
  }
  // The mixer doesn't copy this buffer, so `stereo` must live, unresized, as long as the chunk.
  entry->chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(entry->stereo.data()),
                                   static_cast<Uint32>(entry->stereo.size() * sizeof(int16_t)));
  return entry->chunk;
}

int SdlMixerOutput::ChannelOf(Voice voice) const {
  for (int i = 0; i < kChannels; ++i) {
    if (mChannels[static_cast<size_t>(i)].voice == voice) return i;
  }
  return -1;
}

AudioOutput::Voice SdlMixerOutput::Play(std::shared_ptr<const AudioClip> clip, float volume, bool loop, int priority) {
  if (!mOpen || !clip || clip->samples.empty()) return kNoVoice;
  int channel = -1;
  for (int i = 0; i < kChannels && channel < 0; ++i) {
    if (!Mix_Playing(i)) channel = i;
  }
  if (channel < 0) {
    auto weakest = std::min_element(mChannels.begin(), mChannels.end(),
                                    [](const Channel& a, const Channel& b) { return a.priority < b.priority; });
    // On a tie the newcomer wins: priority 5 replaces a weakest 5, while 4 is refused.
    if (weakest->priority > priority) return kNoVoice;
    channel = static_cast<int>(weakest - mChannels.begin());
  }
  Mix_Chunk* chunk = ChunkFor(clip);
  if (!chunk) return kNoVoice;
  Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
  if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) return kNoVoice;
  const Voice voice = mNext++;
  mChannels[static_cast<size_t>(channel)] = {voice, priority};
  return voice;
}

void SdlMixerOutput::Stop(Voice voice) {
  const int channel = ChannelOf(voice);
  if (channel < 0) return;
  Mix_HaltChannel(channel);
  mChannels[static_cast<size_t>(channel)] = {};
}

void SdlMixerOutput::SetVolume(Voice voice, float volume) {
  const int channel = ChannelOf(voice);
  if (channel >= 0) Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

bool SdlMixerOutput::IsPlaying(Voice voice) const {
  const int channel = ChannelOf(voice);
  // A finished voice keeps its table entry until the channel is reused, hence the second check.
  return channel >= 0 && Mix_Playing(channel) != 0;
}

}  // namespace Engine
