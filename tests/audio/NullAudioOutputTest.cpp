/*
 * Drives NullAudioOutput directly, advancing its clock by hand, to check how voices end and how
 * they are shared out by priority.
 */
#include <gtest/gtest.h>

#include "engine/audio/NullAudioOutput.h"

#include "tests/audio/SilentClip.h"

using namespace Engine;

TEST(NullAudioOutput, ClipsPlayForTheirLengthOfGameTimeAndLoopsUntilStopped) {
  NullAudioOutput out;
  auto once = out.Play(SilentClip(0.5f), 1.0f, false, 128);
  auto looping = out.Play(SilentClip(0.5f), 0.3f, true, 255);
  out.Advance(0.4f);
  EXPECT_TRUE(out.IsPlaying(once));
  // 0.6 s in total, past the 0.5 s clip.
  out.Advance(0.2f);
  EXPECT_FALSE(out.IsPlaying(once));
  EXPECT_TRUE(out.IsPlaying(looping));
  EXPECT_FLOAT_EQ(out.VolumeOf(looping), 0.3f);
  out.Stop(looping);
  EXPECT_FALSE(out.IsPlaying(looping));
  // A clip without samples gets no voice.
  EXPECT_EQ(out.Play(std::make_shared<AudioClip>(), 1, false, 128), AudioOutput::kNoVoice);
}

TEST(NullAudioOutput, WhenVoicesRunShortTheLowestPriorityGivesWay) {
  NullAudioOutput out;
  auto clip = SilentClip(1.0f);
  auto quiet = out.Play(clip, 1, false, 64);
  // Starts at 1 because `quiet` already holds a voice; afterwards all kVoices are taken.
  for (int i = 1; i < NullAudioOutput::kVoices; ++i) out.Play(clip, 1, false, 200);
  // 32 is below every playing priority, so it is refused; 255 then displaces the 64.
  EXPECT_EQ(out.Play(clip, 1, false, 32), AudioOutput::kNoVoice);
  auto important = out.Play(clip, 1, false, 255);
  EXPECT_NE(important, AudioOutput::kNoVoice);
  EXPECT_FALSE(out.IsPlaying(quiet));
  EXPECT_TRUE(out.IsPlaying(important));
}
