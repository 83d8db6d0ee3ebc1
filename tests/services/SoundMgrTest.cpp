/*
 * Runs the sound manager inside a headless game stepped at 1/64 s and checks it through its audio
 * sources, the captured log and the null output's count of started sounds. Tests act through the
 * static calls of SoundMgr and read the results from the fixture's `sound` pointer, which is null
 * until StartGame has loaded the scene. The manager builds its channels in its first frame, so
 * StartGame comes before any look at them. Game time moves only in RunFrames, which lets fades and
 * clip ends be checked as frame counts.
 */
#include <gtest/gtest.h>

#include "data/preferences/CryptoPrefs.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneManager.h"
#include "engine/log/LogCapture.h"
#include "tests/services/SoundFixture.h"

using namespace Engine;

namespace {

class SoundMgrTest : public SoundFixture {
 protected:
  // Counts sources, not names: a duplicate entry in the configuration has a source here too. The
  // music channel is not in this list.
  int PlayingEffects() const {
    int playing = 0;
    for (AudioSource* source : sound->mSfxAudioSources) playing += source->IsPlaying() ? 1 : 0;
    return playing;
  }
};

}  // namespace

TEST_F(SoundMgrTest, StartBuildsOneChannelPerEffectAndTheMusicChannel) {
  LogCapture log;
  // The callback runs after the fixture has filled its three default effects, so this entry is the
  // fourth and repeats a name already taken.
  StartGame([&](SoundMgr& mgr) { mgr.m_SfxConfig.push_back({"GameWin", click, ESoundPriority::Normal}); });
  Object* global = Object::Find("GlobalObjs");
  Object* bgm = global->FindChild("BgMusic");
  ASSERT_NE(bgm, nullptr);
  EXPECT_EQ(bgm->GetLocalPosition(), Vector3::Zero());
  EXPECT_EQ(sound->mBgmAudioSource, bgm->GetComponent<AudioSource>());
  EXPECT_TRUE(sound->mBgmAudioSource->mLoop);
  EXPECT_FALSE(sound->mBgmAudioSource->mPlayOnAwake);
  EXPECT_EQ(sound->mBgmAudioSource->mPriority, 255);

  const struct {
    const char* name;
    // The expected numbers follow the fixture's configuration: Normal gives 128, MostImportant 255
    // and NotImportant 64. Important is used by no effect, so it is checked directly at the end.
    int priority;
  } effects[] = {{"ButtonClick", 128}, {"GameWin", 255}, {"BlockSlide", 64}};
  for (const auto& e : effects) {
    Object* child = global->FindChild(std::string("sfx:") + e.name);
    ASSERT_NE(child, nullptr) << e.name;
    auto* source = child->GetComponent<AudioSource>();
    EXPECT_EQ(Sfx(e.name), source);
    EXPECT_EQ(source->mPriority, e.priority) << e.name;
    EXPECT_FALSE(source->mLoop);
    EXPECT_FALSE(source->IsPlaying());
  }
  EXPECT_EQ(Sfx("GameWin")->mClip, win) << "the first of a name is the one registered";
  // The repeated name still gets a source of its own, hence 3 + 1 = 4, although the dictionary
  // keeps the first.
  EXPECT_EQ(sound->mSfxAudioSources.size(), 4u);
  EXPECT_EQ(log.Count("SoundMgr:sfx name already exist:GameWin"), 1u);
  // A music name maps to a list of clips, so even a single tune is stored as a list of one.
  EXPECT_EQ(sound->mBgmDic.at("Menu"), std::vector<std::shared_ptr<AudioClip>>{menuTune});
  EXPECT_EQ(SoundMgr::PriorityNumber(ESoundPriority::Important), 200);
}

TEST_F(SoundMgrTest, StoredSwitchesAreReadWrittenBackAndAnnounced) {
  // Must be stored before StartGame, because the manager reads the switches when it starts.
  CryptoPrefs::SetInt("mMusicOn", 0);
  Announcements heard;
  StartGame([&](SoundMgr&) {});
  // The bus exists from the first frame; listen from now on and replay the
  // start-up's announcements through the setters.
  EventMgr::AddEventHandler("OnSndOnOffChanged", EventCallBack(&heard, &Announcements::On));
  EXPECT_FALSE(SoundMgr::mMusicOn);
  EXPECT_TRUE(SoundMgr::mSndEffectOn);
  EXPECT_TRUE(sound->mBgmAudioSource->IsMuted());
  EXPECT_FALSE(Sfx("ButtonClick")->IsMuted());
  // The default of -1 tells a missing key from a stored 0. Nothing was stored for effects, so the
  // 1 can only come from the manager's own write.
  EXPECT_EQ(CryptoPrefs::GetInt("mSndEffectOn", -1), 1) << "written back at start";

  SoundMgr::SetMusic(true);
  SoundMgr::SetSndEffect(false);
  // Each setter announces once, so two calls give two.
  EXPECT_EQ(heard.count, 2);
  EXPECT_EQ(CryptoPrefs::GetInt("mMusicOn", -1), 1);
  EXPECT_EQ(CryptoPrefs::GetInt("mSndEffectOn", -1), 0);
  EXPECT_FALSE(sound->mBgmAudioSource->IsMuted());
  for (AudioSource* source : sound->mSfxAudioSources) EXPECT_TRUE(source->IsMuted());
}

TEST_F(SoundMgrTest, MutedEffectsStillStartAndUnmutingReplaysNothing) {
  StartGame();
  SoundMgr::SetSndEffect(false);
  SoundMgr::PlaySoundEffect("GameWin", 0.8f);
  EXPECT_TRUE(Sfx("GameWin")->IsPlaying());
  EXPECT_EQ(Sfx("GameWin")->GetVolume(), 0.8f);
  EXPECT_EQ(PlayingEffects(), 1);
  // Taken after the effect has started, so its own start is included. The ten frames that follow
  // last about 0.16 s, far less than the 1.5 s clip, so it is still running when the switch goes
  // on.
  const int started = out.StartedCount();
  game.RunFrames(10);
  SoundMgr::SetSndEffect(true);
  EXPECT_EQ(out.StartedCount(), started) << "turning effects on plays nothing";
  EXPECT_TRUE(Sfx("GameWin")->IsPlaying()) << "and the running one goes on, now audible";
}

TEST_F(SoundMgrTest, OneSourcePerEffectSoTheSameNameRestartsAndOthersPlayAlong) {
  StartGame();
  SoundMgr::PlaySoundEffect("GameWin", 1);
  game.RunFrames(32);  // half a second into a 1.5 s effect
  SoundMgr::PlaySoundEffect("GameWin", 1);
  SoundMgr::PlaySoundEffect("GameWin", 0.5f);
  SoundMgr::PlaySoundEffect("ButtonClick", 1);
  // Three calls for GameWin share one source and ButtonClick has the other. No frame has run
  // since, so even the 0.1 s click is still playing.
  EXPECT_EQ(PlayingEffects(), 2) << "one voice per effect";
  EXPECT_EQ(Sfx("GameWin")->GetVolume(), 0.5f);
  // Without the restart the effect would be 0.5 + 1.25 = 1.75 s old here and already over.
  game.RunFrames(80);  // 1.25 s after the restart
  EXPECT_TRUE(Sfx("GameWin")->IsPlaying()) << "it started again from the beginning";
  // Now 100 frames after the restart, about 1.56 s, which is past the clip's 1.5 s.
  game.RunFrames(20);
  EXPECT_FALSE(Sfx("GameWin")->IsPlaying());

  LogCapture log;
  SoundMgr::PlaySoundEffect("Nope", 1);
  EXPECT_EQ(log.Texts(), std::vector<std::string>{"SoundMgr:No sfx named:Nope"});
}

TEST_F(SoundMgrTest, ScenesWithMusicCrossFadeToItAndOthersKeepTheTune) {
  // "Menu" is also a name in the music configuration, while "Award" is not. The manager's object
  // is kept alive, so `sound` stays valid across both loads.
  game.RegisterScene("Menu", [] {});
  game.RegisterScene("Award", [] {});
  StartGame();
  LogCapture log;
  SceneManager::LoadScene("Menu");
  game.RunFrames(1);
  // Two seconds cover a whole cross-fade: 0.9 s down, 0.1 s of silence and 0.9 s up.
  game.RunFrames(64 * 2);
  EXPECT_EQ(sound->mBgmAudioSource->mClip, menuTune);
  EXPECT_TRUE(sound->mBgmAudioSource->IsPlaying());
  EXPECT_FLOAT_EQ(sound->mBgmAudioSource->GetVolume(), 1);
  EXPECT_TRUE(log.Contains("Play Music:Menu"));

  const int started = out.StartedCount();
  SceneManager::LoadScene("Award");
  game.RunFrames(64);
  EXPECT_EQ(sound->mBgmAudioSource->mClip, menuTune);
  EXPECT_TRUE(sound->mBgmAudioSource->IsPlaying());
  EXPECT_EQ(out.StartedCount(), started);
}

TEST_F(SoundMgrTest, TheTuneAlreadyOnTheChannelIsRaisedNotRestarted) {
  StartGame();
  SoundMgr::PlayMusic(menuTune, false);
  AudioSource* channel = sound->mBgmAudioSource;
  // Below 0.5, so the next call lifts the volume to 1. The 0.6 used further down is above that
  // limit and is left alone.
  channel->SetVolume(0.3f);
  const int started = out.StartedCount();
  LogCapture log;
  SoundMgr::PlayMusic("Menu", true);
  EXPECT_EQ(channel->GetVolume(), 1);
  EXPECT_EQ(out.StartedCount(), started);
  EXPECT_EQ(log.Texts(), std::vector<std::string>{"PlayMusic"});

  channel->SetVolume(0.6f);
  channel->Stop();
  SoundMgr::PlayMusic(menuTune, true);
  EXPECT_TRUE(channel->IsPlaying()) << "a stopped tune starts again";
  EXPECT_EQ(channel->GetVolume(), 0.6f) << "at 0.5 or more the volume stays";
}

// Records the music volume at the end of every frame.
TEST_F(SoundMgrTest, CrossFadeGoesDownInPointNineSecondsPausesThenRisesInPointNine) {
  StartGame();
  SoundMgr::PlayMusic(menuTune, false);
  game.RunFrames(5);
  SoundMgr::PlayMusic(gameTune, true);
  AudioSource* channel = sound->mBgmAudioSource;
  // Sample 0 is taken right after the call and sample i after i more frames, so an index times dt
  // is a time in seconds.
  std::vector<float> volume{channel->GetVolume()};
  std::vector<bool> playing{channel->IsPlaying()};
  std::vector<bool> newTune{channel->mClip == gameTune};
  for (int i = 0; i < 64 * 3; ++i) {
    game.RunFrames(1);
    volume.push_back(channel->GetVolume());
    playing.push_back(channel->IsPlaying());
    // Both conditions are needed: the new clip counts as started only once it is heard, not when
    // it is merely set on the channel.
    newTune.push_back(channel->mClip == gameTune && channel->IsPlaying());
  }
  const float dt = 1.0f / 64.0f;
  // Answers the index of the first value that passes the test, or -1 if none does.
  auto firstFrame = [](const auto& values, auto test) {
    for (size_t i = 0; i < values.size(); ++i) {
      if (test(values[i])) return static_cast<float>(i);
    }
    return -1.0f;
  };
  const float stopped = firstFrame(playing, [](bool p) { return !p; }) * dt;
  const float started = firstFrame(newTune, [](bool p) { return p; }) * dt;
  // Unlike the two values above, this stays a frame index and is multiplied by dt where it is
  // checked.
  const float full = firstFrame(volume, [&](float v) { return v >= 1 && started > 0; });
  // The call's own frame takes the first step, so each phase may end one
  // frame early on the recorded clock.
  EXPECT_NEAR(stopped, 0.9f, dt) << "down to 0.1 at one unit per second";
  // dt is a power of two, so dividing by it gives back the exact index. The sample before the stop
  // must have reached 0.1; the small margin covers rounding added up over the steps.
  EXPECT_LE(volume[static_cast<size_t>(stopped / dt) - 1], 0.1f + 1e-4f);
  EXPECT_NEAR(started - stopped, 0.1f, dt) << "a tenth of a second of silence";
  // The first audible sample already includes one step of the rise: 0.1 + 1/64, about 0.116.
  EXPECT_NEAR(volume[static_cast<size_t>(started / dt)], 0.1f + dt, 1e-4f) << "the rise begins at 0.1";
  EXPECT_NEAR(full * dt - started, 0.9f, 2 * dt) << "up to full volume";
  EXPECT_EQ(volume.back(), 1);
}

TEST_F(SoundMgrTest, CrossFadeFromSilenceRisesToFullVolume) {
  StartGame();
  // Nothing has been played yet, so there is no old tune to fade out. The fade must still end at
  // full volume with the new tune running.
  sound->mBgmAudioSource->SetVolume(1);
  SoundMgr::PlayMusic(gameTune, true);
  game.RunFrames(64 * 2);
  EXPECT_TRUE(sound->mBgmAudioSource->IsPlaying());
  EXPECT_EQ(sound->mBgmAudioSource->GetVolume(), 1);
}

TEST_F(SoundMgrTest, ANewCrossFadeReplacesTheRunningOne) {
  StartGame();
  SoundMgr::PlayMusic(menuTune, false);
  SoundMgr::PlayMusic(gameTune, true);
  // About 0.31 s in, the first fade is still on its way down. Three seconds after the second call,
  // a leftover of the first would have had time to put its own tune on the channel.
  game.RunFrames(20);
  auto third = Clip("Third", 20);
  SoundMgr::PlayMusic(third, true);
  game.RunFrames(64 * 3);
  EXPECT_EQ(sound->mBgmAudioSource->mClip, third);
  EXPECT_EQ(sound->mBgmAudioSource->GetVolume(), 1);
}

TEST_F(SoundMgrTest, StopMusicAtOnceOrByFadingOverOneSecond) {
  StartGame();
  SoundMgr::PlayMusic(menuTune, false);
  SoundMgr::StopMusic(false);
  EXPECT_FALSE(sound->mBgmAudioSource->IsPlaying());

  SoundMgr::PlayMusic(menuTune, false);
  SoundMgr::StopMusic(true);
  game.RunFrames(32);
  EXPECT_TRUE(sound->mBgmAudioSource->IsPlaying());
  // From full volume, 32 steps of 1/64 take away 0.5, and the step taken in the call itself takes
  // one more, leaving about 0.484.
  EXPECT_NEAR(sound->mBgmAudioSource->GetVolume(), 0.5f - 1.0f / 64, 1e-4f);
  game.RunFrames(33);
  EXPECT_FALSE(sound->mBgmAudioSource->IsPlaying());
}

TEST_F(SoundMgrTest, MusicLookupsThatFindNothingAreLogged) {
  StartGame();
  // A known name with no clips is a different case from an unknown name, and each has its own
  // message.
  sound->mBgmDic["Empty"] = {};
  LogCapture log;
  SoundMgr::PlayMusic("Nowhere", true);
  SoundMgr::PlayMusic("Empty", true);
  EXPECT_EQ(log.Texts(), (std::vector<std::string>{"PlayMusic", "SoundMgr.Play:SceneName Not found :Nowhere", "PlayMusic",
                                                   "SoundMgr.Play:No music for scene :Empty"}));
}

TEST_F(SoundMgrTest, WithoutAManagerEveryCallDoesNothing) {
  // StartGame is left out on purpose, so the static calls find no manager.
  game.BuildScene([] {});
  LogCapture log;
  SoundMgr::PlaySoundEffect("ButtonClick", 1);
  SoundMgr::PlayMusic("Menu", true);
  SoundMgr::PlayMusic(menuTune, true);
  SoundMgr::StopMusic(true);
  SoundMgr::SetMusic(false);
  SoundMgr::SetSndEffect(false);
  game.RunFrames(2);
  EXPECT_EQ(out.StartedCount(), 0);
  EXPECT_FALSE(CryptoPrefs::HasKey("mMusicOn"));
  // The call by name logs before it looks for a manager; the call by clip logs nothing.
  EXPECT_EQ(log.Texts(), std::vector<std::string>{"PlayMusic"});
}
