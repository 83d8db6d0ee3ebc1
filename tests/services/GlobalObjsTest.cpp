/*
 * Checks the one object that carries the long-lived services from scene to scene. The fixture
 * registers two small scenes, and loading Start builds the object through GlobalObjs::Create,
 * which also runs the installers it is given. The tests then follow that object across a scene
 * change, look through the sound tables, and check the default assembly made by Create without
 * arguments. Preferences, audio output and the clip library are shared by the process, so they are
 * set before a scene is loaded, and the first two are cleared afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "data/preferences/CryptoPrefs.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioOutput.h"
#include "engine/audio/SoundSynth.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/headless/HeadlessGame.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/ui/EventSystem.h"
#include "services/GlobalObjs.h"
#include "services/analytics/UmengMgr.h"
#include "services/events/EventMgr.h"
#include "services/events/TaskScheduler.h"
#include "services/progress/GlobalData.h"
#include "services/sound/SoundMgr.h"
#include "services/tips/GameTipMgr.h"
#include "services/tips/TextOnlyTipPanel.h"
#include "tests/services/ProgressFixture.h"
#include "tests/support/TempFolder.h"

using namespace Engine;

namespace {

class GlobalObjsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Runs once for the suite. The clip library outlives the tests, so one known clip is enough to
    // tell that synthesis has already been done.
    if (!AudioClipLibrary::Shared().Find("Music/Game")) SoundSynth::SynthesizeAll(AudioClipLibrary::Shared());
  }
  void SetUp() override {
    PrefsStore::SetShared(std::make_unique<PrefsStore>(dir.File("prefs.txt")));
    AudioOutput::SetCurrent(&out);
    game.RegisterScene("Start", [&] {
      // The installers only note their order and the object they were given, so the first test can
      // see that both ran, in turn, on GlobalObjs.
      GlobalObjs::Create({[&](Object& global) { installed.push_back(global.GetName() + " 1"); },
                          [&](Object& global) { installed.push_back(global.GetName() + " 2"); }});
      Object::Create("Logo");
    });
    game.RegisterScene("Menu", [] { Object::Create("Title"); });
  }
  void TearDown() override {
    // The output is handed over as a plain pointer to a member, so it has to be withdrawn before
    // the fixture is destroyed.
    AudioOutput::SetCurrent(nullptr);
    PrefsStore::SetShared(nullptr);
  }

  TempFolder dir;
  NullAudioOutput out;
  // Declared after the folder and the output, so it is destroyed before them and its objects never
  // outlive either.
  HeadlessGame game{1.0f / 60.0f, {640, 960}};
  std::vector<std::string> installed;
};

}  // namespace

TEST_F(GlobalObjsTest, CarriesTheLongLivedServicesAcrossSceneLoads) {
  game.LoadScene("Start");
  game.RunFrames(1);
  Object* global = GlobalObjs::Find();
  ASSERT_NE(global, nullptr);
  EXPECT_EQ(installed, (std::vector<std::string>{"GlobalObjs 1", "GlobalObjs 2"}));
  EXPECT_EQ(EventMgr::mInstance, global->GetComponent<EventMgr>());
  EXPECT_EQ(TaskScheduler::mInstance, global->GetComponent<TaskScheduler>());
  EXPECT_EQ(SoundMgr::mInstance, global->GetComponent<SoundMgr>());
  ASSERT_NE(GameTipMgr::mInstance, nullptr);
  EXPECT_TRUE(GameTipMgr::mInstance->GetObject()->IsChildOf(global));
  ASSERT_NE(EventSystem::Current(), nullptr);
  EXPECT_TRUE(EventSystem::Current()->GetObject()->IsChildOf(global));

  SceneManager::LoadScene("Menu");
  game.RunFrames(30);  // the music cross-fades in
  // The scene's own object is gone, which proves that the old scene was really torn down and the
  // services were kept on purpose.
  EXPECT_EQ(Object::Find("Logo"), nullptr);
  EXPECT_EQ(GlobalObjs::Find(), global);
  EXPECT_EQ(SoundMgr::mInstance->mBgmAudioSource->mClip, AudioClipLibrary::Shared().Find("Music/Menu"));

  // A tip queued in the new scene shows and takes a tap through the kept
  // event system.
  bool finished = false;
  GameTipMgr::AddTextTip("Hello", "from the menu", [&] { finished = true; });
  // One second, enough for the panel to slide in. It then rests near the top edge, where the tap
  // at (320, 900) on a 640 × 960 screen lands.
  game.RunFrames(60);
  game.Backend().PointerDown({320, 900});
  game.Backend().PointerUp({320, 900});
  // Left alone, the tip would rest at least 2 s after sliding in, and only one second has passed
  // since it was queued. Finishing within 60 more frames is therefore due to the tap.
  EXPECT_TRUE(game.RunUntil([&] { return finished; }, 60)) << "gone within a second of the tap";
}

// Being listed is not enough: an entry can exist with a null clip, so the name and the clip are
// checked separately, for effects and for the music of each scene.
TEST_F(GlobalObjsTest, TheEffectTableHoldsEveryEffectTheGamePlays) {
  const std::vector<SoundMgr::SfxConfig> table = GlobalObjs::SfxTable();
  for (const char* name : {"ButtonClick", "SwitchPage", "BlockSlide", "BlockDown", "BlockPutFailed", "GameStart",
                           "GameResult", "GameWin", "Lose", "StarShow1", "StarShow2", "StarShow3", "CrownShow",
                           "ShakePhone", "GetTip", "OpenBox", "Double"}) {
    auto it = std::find_if(table.begin(), table.end(), [&](const SoundMgr::SfxConfig& c) { return c.m_SfxName == name; });
    ASSERT_NE(it, table.end()) << name;
    EXPECT_NE(it->m_Sfx, nullptr) << name;
  }
  const std::vector<SoundMgr::BgmConfig> music = GlobalObjs::BgmTable();
  for (const char* scene : {"Start", "Award", "Menu", "Game"}) {
    auto it = std::find_if(music.begin(), music.end(), [&](const SoundMgr::BgmConfig& c) { return c.m_SceneName == scene; });
    ASSERT_NE(it, music.end()) << scene;
    EXPECT_NE(it->m_Music, nullptr) << scene;
  }
}

// The game's assembly with the neighbours' services: the analytics facade
// and the progress store sit between the sound manager and the tips, and a
// grant of hint items reaches the sound and the tip it names.
TEST(GlobalObjsDefaultTest, TheGameAssemblyCarriesTheAnalyticsFacadeAndTheProgressStore) {
  ProgressFixture fixture;
  // Replaces the scene under the same name, so it must be registered before Launch loads it.
  // Create without arguments uses the game's own installers.
  fixture.game.RegisterScene("Start", [] { GlobalObjs::Create(); });
  fixture.Launch();
  Object* global = GlobalObjs::Find();
  ASSERT_NE(global, nullptr);
  ASSERT_EQ(UmengMgr::mInstance, global->GetComponent<UmengMgr>());
  ASSERT_EQ(GlobalData::mInstance, global->GetComponent<GlobalData>());
  EXPECT_TRUE(GlobalData::sIsLoaded);
  std::vector<std::string> order;
  // Walks the components by index and notes just these three kinds, so others may stand between
  // them without upsetting the comparison.
  for (size_t i = 0; i < global->GetComponentCount(); ++i) {
    Component* c = global->GetComponentAt(i);
    if (dynamic_cast<SoundMgr*>(c)) order.push_back("sound");
    if (dynamic_cast<UmengMgr*>(c)) order.push_back("analytics");
    if (dynamic_cast<GlobalData*>(c)) order.push_back("progress");
  }
  EXPECT_EQ(order, (std::vector<std::string>{"sound", "analytics", "progress"}));

  GlobalData::AddTipItem(2, GlobalData::EItemSource::Default);
  EXPECT_TRUE(SoundMgr::mInstance->mSfxDic.at("GetTip")->IsPlaying());
  // Stops here on an empty queue, since the next line reads the first tip.
  ASSERT_EQ(ProgressFixture::QueuedTips().size(), 1u);
  // Compares the ending alone, so the wording of the tip can change without breaking this test.
  EXPECT_TRUE(ProgressFixture::QueuedTips()[0].ends_with(" | icon")) << "the \"tipitem\" icon is there";
}
