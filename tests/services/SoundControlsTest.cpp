/*
 * Checks the components that tie scene objects to the sound settings. Tests start the game first
 * and then add controls with Add, so the controls find a running SoundMgr. SoundMgr's switches
 * reach SoundCtrl through the event bus, SoundBtn flips those switches and shows their state, and
 * BgmCtrl takes its volume from the preferences. Clicks go through the platform's pointer input,
 * apart from one direct call.
 */
#include <gtest/gtest.h>

#include "data/preferences/CryptoPrefs.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "services/sound/BgmCtrl.h"
#include "services/sound/PlayButtonClickSound.h"
#include "services/sound/SoundBtn.h"
#include "services/sound/SoundCtrl.h"
#include "tests/services/SoundFixture.h"

using namespace Engine;

namespace {

class SoundControlsTest : public SoundFixture {
 protected:
  // Builds more of the scene after the manager has started.
  void Add(const std::function<void()>& build) {
    // The extra frame lets the new components start before the test looks at them.
    game.GetWorld().Construct(build);
    game.RunFrames(1);
  }
  // A press and release at the centre of a 640 × 960 screen's button.
  void Tap() {
    // The point is the centre just at 640 × 960, so tests that tap set this screen size before
    // starting the game.
    game.Backend().PointerDown({320, 480});
    game.Backend().PointerUp({320, 480});
    game.RunFrames(1);
  }
  Button* CenteredButton(Object* canvas, std::shared_ptr<Sprite> sprite = nullptr) {
    return UiFactory::CreateButton(canvas, "Button", std::move(sprite), "", {0.5f, 0.5f}, {0, 0}, {200, 100});
  }
};

}  // namespace

TEST_F(SoundControlsTest, SoundCtrlFollowsTheSwitchOfItsKindUntilDestroyed) {
  StartGame();
  Object *fx = nullptr, *tune = nullptr;
  Add([&] {
    fx = Object::Create("Fx");
    fx->AddComponent<AudioSource>();
    fx->AddComponent<AudioSource>();
    fx->AddComponent<SoundCtrl>();
    tune = Object::Create("Tune");
    tune->AddComponent<AudioSource>();
    tune->AddComponent<SoundCtrl>()->mSoundType = ESoundType::EST_Music;
  });
  auto sources = [](Object* o) { return o->GetComponents<AudioSource>(); };
  // Fx keeps its default kind, which follows the effects switch; Tune listens to the music switch.
  // Turning them off one after the other shows that neither reacts to the other's setting.
  SoundMgr::SetSndEffect(false);
  for (AudioSource* s : sources(fx)) EXPECT_TRUE(s->IsMuted());
  EXPECT_FALSE(sources(tune)[0]->IsMuted());
  SoundMgr::SetMusic(false);
  SoundMgr::SetSndEffect(true);
  for (AudioSource* s : sources(fx)) EXPECT_FALSE(s->IsMuted());
  EXPECT_TRUE(sources(tune)[0]->IsMuted());

  Object::Destroy(fx);
  game.RunFrames(1);
  SoundMgr::SetSndEffect(false);  // must not reach the destroyed controller
  // One handler is left, that of Tune: the destroyed controller took its own off the bus.
  EXPECT_EQ(EventMgr::mInstance->eventMap.at("OnSndOnOffChanged")->size(), 1u);
}

TEST_F(SoundControlsTest, SoundCtrlStartsMutedWhenItsSettingIsOff) {
  StartGame();
  // The change is announced before the controller exists, so it has to read the setting itself
  // when it starts.
  SoundMgr::SetSndEffect(false);
  Object* fx = nullptr;
  Add([&] {
    fx = Object::Create("Fx");
    fx->AddComponent<AudioSource>();
    fx->AddComponent<SoundCtrl>();
  });
  EXPECT_TRUE(fx->GetComponent<AudioSource>()->IsMuted());
}

TEST_F(SoundControlsTest, SoundCtrlPlaysOnItsSourcesInTurnWithoutLooping) {
  StartGame();
  SoundCtrl* ctrl = nullptr;
  Add([&] {
    Object* o = Object::Create("Fx");
    for (int i = 0; i < 3; ++i) o->AddComponent<AudioSource>();
    ctrl = o->AddComponent<SoundCtrl>();
  });
  auto a = Clip("A", 5), b = Clip("B", 5), c = Clip("C", 5), d = Clip("D", 5);
  // With three sources the turn goes 1, 2, 0, 1: A lands on source 1, B on 2, C on 0, and D
  // replaces A on source 1.
  ctrl->PlayClip(a, true);
  ctrl->PlayClip(b, false);
  ctrl->PlayClip(c, false);
  ctrl->PlayClip(d, false);
  std::vector<AudioSource*>& s = ctrl->mAudioSrc;
  EXPECT_EQ(s[1]->mClip, d) << "the turn starts after index 0 and wraps around";
  EXPECT_EQ(s[2]->mClip, b);
  EXPECT_EQ(s[0]->mClip, c);
  // A was played with true on this same source, and after D it must not loop.
  EXPECT_FALSE(s[1]->mLoop);
  EXPECT_EQ(ctrl->curClipIdx, 1);
  for (AudioSource* source : s) EXPECT_TRUE(source->IsPlaying());
  // The source is found by its clip, so just source 0 falls silent.
  ctrl->StopClip(c);
  EXPECT_FALSE(s[0]->IsPlaying());
  EXPECT_TRUE(s[1]->IsPlaying());
  ctrl->StopAll();
  for (AudioSource* source : s) EXPECT_FALSE(source->IsPlaying());
}

TEST_F(SoundControlsTest, SoundBtnTogglesItsSettingAndShowsIt) {
  game.Backend().SetScreenSize({640, 960});
  StartGame();
  // The two pictures differ in size, so the rectangle also tells which one was applied.
  auto on = Sprite::Create(std::make_shared<Texture>(80, 60)), off = Sprite::Create(std::make_shared<Texture>(70, 50));
  SoundBtn* musicBtn = nullptr;
  Add([&] {
    UiFactory::CreateEventSystem();
    Object* canvas = UiFactory::CreateCanvas("Canvas")->GetObject();
    Button* button = CenteredButton(canvas);
    musicBtn = button->GetObject()->AddComponent<SoundBtn>();
    musicBtn->m_ImageSoundOn = on;
    musicBtn->m_ImageSoundOff = off;
    musicBtn->m_IsMusic = true;
  });
  Image* image = musicBtn->GetObject()->GetComponent<Image>();
  EXPECT_EQ(musicBtn->mImage, image);
  EXPECT_EQ(image->mSprite, on);
  EXPECT_EQ(image->GetRectTransform()->mSizeDelta, (Vector2{80, 60})) << "native size";
  Tap();
  EXPECT_FALSE(SoundMgr::mMusicOn);
  EXPECT_TRUE(SoundMgr::mSndEffectOn);
  // The default of -1 tells a stored 0 from a key that was never written.
  EXPECT_EQ(CryptoPrefs::GetInt("mMusicOn", -1), 0);
  EXPECT_EQ(image->mSprite, off);
  EXPECT_EQ(image->GetRectTransform()->mSizeDelta, (Vector2{70, 50}));
  Tap();
  EXPECT_TRUE(SoundMgr::mMusicOn);
  EXPECT_EQ(image->mSprite, on);

  // Turns the same button into an effects button. Music is on at this point, so the "off" picture
  // must come from the effects setting.
  musicBtn->m_IsMusic = false;
  musicBtn->OnButtonClicked();
  EXPECT_FALSE(SoundMgr::mSndEffectOn);
  EXPECT_EQ(image->mSprite, off);
}

TEST_F(SoundControlsTest, ClickSoundPlaysTheNamedEffectOnEveryClick) {
  game.Backend().SetScreenSize({640, 960});
  StartGame();
  PlayButtonClickSound* clicker = nullptr;
  Add([&] {
    UiFactory::CreateEventSystem();
    Object* canvas = UiFactory::CreateCanvas("Canvas")->GetObject();
    clicker = CenteredButton(canvas)->GetObject()->AddComponent<PlayButtonClickSound>();
    clicker->m_SoundName = "ButtonClick";
  });
  Tap();
  EXPECT_TRUE(Sfx("ButtonClick")->IsPlaying());
  EXPECT_EQ(Sfx("ButtonClick")->GetVolume(), 1);
  // Counting started sounds catches a new start even while the first click may still be sounding.
  const int started = out.StartedCount();
  clicker->m_SoundName.clear();
  Tap();
  EXPECT_EQ(out.StartedCount(), started) << "no name, no sound";
}

TEST_F(SoundControlsTest, BgmCtrlStartsAtTheStoredVolumeAndFadesBetweenTunes) {
  StartGame();
  auto menu = Clip("BgmMenu", 30), lxl = Clip("BgmLxl", 30);
  BgmCtrl* bgm = nullptr;
  Add([&] {
    Object* o = Object::Create("Bgm");
    o->AddComponent<AudioSource>();
    bgm = o->AddComponent<BgmCtrl>();
    bgm->bgmList = {menu, lxl};
  });
  EXPECT_EQ(BgmCtrl::instance, bgm);
  AudioSource* source = bgm->GetBmgAS();
  ASSERT_NE(source, nullptr);
  EXPECT_EQ(CryptoPrefs::GetFloat("AudioVol", -1), 1) << "not a returning player: the volume is set to 1";
  EXPECT_EQ(source->mClip, menu);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_EQ(source->GetVolume(), 1);

  bgm->SwitchBgmByIndex(BgmCtrl::EBgmIndex::GAME_LXL);
  game.RunFrames(32);
  // Halfway through the fall of 0.8 spread over 64 frames: 1 - 0.4 = 0.6. The tolerance is one
  // frame's step of 0.0125 plus rounding. The old tune goes on playing until the fade is over.
  EXPECT_NEAR(source->GetVolume(), 1 - 0.8f * 32 / 64, 0.8f / 64 + 1e-4f);
  EXPECT_EQ(source->mClip, menu);
  game.RunFrames(50);  // 1.25 s of fading in all
  EXPECT_EQ(source->mClip, lxl);
  EXPECT_EQ(source->GetVolume(), 1);
  EXPECT_TRUE(source->IsPlaying());
  bgm->StartPlayMusic();
  EXPECT_TRUE(bgm->musicStarted);
}

TEST_F(SoundControlsTest, BgmCtrlKeepsAReturningPlayersVolume) {
  // Both values are stored before the game starts, because the controller reads them when it
  // starts. Without the first one the volume would be set to 1.
  CryptoPrefs::SetBool("NotFirstLogin", true);
  CryptoPrefs::SetFloat("AudioVol", 0.25f);
  StartGame();
  BgmCtrl* bgm = nullptr;
  Add([&] {
    Object* o = Object::Create("Bgm");
    o->AddComponent<AudioSource>();
    bgm = o->AddComponent<BgmCtrl>();
    bgm->bgmList = {Clip("BgmMenu", 30)};
  });
  // 0.25 has an exact binary form, so it survives storing and can be compared without a tolerance.
  EXPECT_EQ(bgm->GetBmgAS()->GetVolume(), 0.25f);
}
