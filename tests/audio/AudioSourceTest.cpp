/*
 * Checks AudioSource against a NullAudioOutput while a headless game advances time frame by frame.
 * The fixture installs the output as the current one before building the scene, so the source
 * under test plays into the output the tests inspect.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioOutput.h"
#include "engine/core/Object.h"
#include "engine/headless/HeadlessGame.h"

#include "tests/audio/SilentClip.h"

using namespace Engine;

namespace {


class AudioSourceTest : public ::testing::Test {
 protected:
  NullAudioOutput output;
  HeadlessGame game;  // 60 frames a second
  AudioSource* source = nullptr;
  void SetUp() override {
    AudioOutput::SetCurrent(&output);
    game.BuildScene([this] {
      source = Object::Create("Speaker")->AddComponent<AudioSource>();
      source->mClip = SilentClip(0.5f);
    });
  }
  // The output is a fixture member, so the global pointer must be cleared before it is destroyed.
  void TearDown() override { AudioOutput::SetCurrent(nullptr); }
};

}  // namespace

TEST_F(AudioSourceTest, PlaysForTheClipsLengthOfGameTimeAndRestartsFromTheStart) {
  EXPECT_FALSE(source->IsPlaying());
  source->Play();
  EXPECT_TRUE(source->IsPlaying());
  game.RunFrames(24);  // 0.4 s
  EXPECT_TRUE(source->IsPlaying());
  source->Play();  // from the start again: another 0.5 s
  // 48 frames since the first Play are 0.8 s, longer than the 0.5 s clip, so only a restart
  // explains that it still plays.
  game.RunFrames(24);
  EXPECT_TRUE(source->IsPlaying());
  // 31 frames after the restart are about 0.52 s, just past the end.
  game.RunFrames(7);
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(output.StartedCount(), 2);
}

TEST_F(AudioSourceTest, LoopsUntilStoppedMutesWithoutStoppingAndStopsWhenHidden) {
  source->mLoop = true;
  source->SetVolume(0.8f);
  source->Play();
  // Two seconds, four times the clip's length.
  game.RunFrames(120);
  EXPECT_TRUE(source->IsPlaying());
  source->SetMute(true);
  EXPECT_TRUE(source->IsPlaying());
  source->SetMute(false);
  source->Stop();
  EXPECT_FALSE(source->IsPlaying());
  source->Play();
  source->GetObject()->Hide();
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, VolumeAndMuteReachThePlayingVoice) {
  source->mLoop = true;
  source->SetVolume(0.6f);
  source->Play();
  // With one voice started, the count serves as that voice's handle.
  const AudioOutput::Voice first = output.StartedCount();
  EXPECT_FLOAT_EQ(output.VolumeOf(first), 0.6f);
  source->SetMute(true);
  EXPECT_FLOAT_EQ(output.VolumeOf(first), 0.0f);
  source->SetMute(false);
  source->SetVolume(0.3f);
  EXPECT_FLOAT_EQ(output.VolumeOf(first), 0.3f);
}
