#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/audio/AudioOutput.h"

struct Mix_Chunk;

namespace Engine {

// The audio device through SDL2_mixer: one mixer channel per voice, clips
// converted once to the device's stereo format. Installs itself as the
// current output while open; without a device it logs a warning and sources
// fall back to the null output (SDL_AUDIODRIVER=dummy gives a silent device).
class SdlMixerOutput : public AudioOutput {
 public:
  static constexpr int kChannels = 32;

  SdlMixerOutput();
  ~SdlMixerOutput() override;
  SdlMixerOutput(const SdlMixerOutput&) = delete;
  SdlMixerOutput& operator=(const SdlMixerOutput&) = delete;

  bool Ok() const { return mOpen; }

  Voice Play(std::shared_ptr<const AudioClip> clip, float volume, bool loop, int priority) override;
  void Stop(Voice voice) override;
  void SetVolume(Voice voice, float volume) override;
  bool IsPlaying(Voice voice) const override;

 private:
  struct Chunk {
    std::weak_ptr<const AudioClip> clip;
    std::vector<int16_t> stereo;
    Mix_Chunk* chunk = nullptr;
  };
  struct Channel {
    Voice voice = kNoVoice;
    int priority = 0;
  };
  Mix_Chunk* ChunkFor(const std::shared_ptr<const AudioClip>& clip);
  int ChannelOf(Voice voice) const;

  bool mAudioStarted = false;
  bool mOpen = false;
  std::map<const AudioClip*, std::unique_ptr<Chunk>> mChunks;
  std::vector<Channel> mChannels;
  Voice mNext = 1;
};

}  // namespace Engine
