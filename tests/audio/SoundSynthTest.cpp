/*
 * Measures the synthesized samples themselves: length, loudest sample, and the values at both
 * ends. Effects are looked up through the library under the "Sounds/" prefix, as SynthesizeAll
 * files them, while the music clips are made directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/SoundSynth.h"

using namespace Engine;

namespace {
// The peak is an int because the magnitude of -32768 does not fit in int16_t. An empty clip gives
// 0.
int Peak(const AudioClip& clip) {
  int peak = 0;
  for (int16_t s : clip.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
  return peak;
}
}  // namespace

TEST(SoundSynth, MakesEveryEffectTheGamePlaysShortAudibleAndWithoutClicks) {
  const std::vector<std::string> played{"ButtonClick", "SwitchPage", "BlockSlide", "BlockDown", "BlockPutFailed",
                                        "GameStart",   "GameResult", "GameWin",    "Lose",      "StarShow1",
                                        "StarShow2",   "StarShow3",  "CrownShow",  "ShakePhone", "GetTip",
                                        "OpenBox",     "Double"};
  AudioClipLibrary library;
  SoundSynth::SynthesizeAll(library);
  for (const auto& name : played) {
    auto clip = library.Find("Sounds/" + name);
    // Must be an ASSERT: the lines below dereference the clip.
    ASSERT_TRUE(clip) << name;
    EXPECT_EQ(clip->name, name);
    EXPECT_GT(clip->LengthSeconds(), 0.05f) << name;
    EXPECT_LT(clip->LengthSeconds(), 2.0f) << name;
    // Of a full scale of 32767, the bounds are roughly 24% and 79%.
    const int peak = Peak(*clip);
    EXPECT_GT(peak, 8000) << name;   // audible
    EXPECT_LT(peak, 26000) << name;  // headroom: never at full scale
    // Starts and ends near silence, so playing or cutting it does not click.
    EXPECT_LT(std::abs(clip->samples.front()), 600) << name;
    EXPECT_LT(std::abs(clip->samples.back()), 600) << name;
  }
  // An unknown name gives null, not a substitute sound.
  EXPECT_EQ(SoundSynth::MakeEffect("NoSuchSound"), nullptr);
}

TEST(SoundSynth, MusicLoopsAreLongAndLoopWithoutASeam) {
  for (auto clip : {SoundSynth::MakeMenuMusic(), SoundSynth::MakeGameMusic()}) {
    EXPECT_GT(clip->LengthSeconds(), 10.0f) << clip->name;
    EXPECT_LT(clip->LengthSeconds(), 40.0f) << clip->name;
    // When looping, the last sample is followed by the first, so a large jump between them would
    // be heard as a click.
    EXPECT_LT(std::abs(clip->samples.back() - clip->samples.front()), 600) << clip->name;
    EXPECT_LT(Peak(*clip), 26000) << clip->name;
  }
}
