/*
 * Walks through the daily award, the online gift and the shop in three languages, drawn offscreen
 * from the project's own resources. SetUp replaces the process-wide services with test ones and
 * registers three scenes, which are built when they are loaded. The tests then load scenes, press
 * buttons or call handlers, and run frames so that panels can settle before a picture is taken.
 * Checks on pictures use a few colours and counts of bright pixels instead of whole reference
 * images, so they hold for texts of different lengths.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "data/catalogue/LevelCategoryPackMgr.h"
#include "data/tables/StaticDataMgr.h"
#include "data/tables/StringMgr.h"
#include "data/tables/VersionInfo.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/NullAudioOutput.h"
#include "engine/audio/SoundSynth.h"
#include "engine/platform/DeviceClock.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/headless/FixedPlatform.h"
#include "engine/headless/HeadlessGame.h"
#include "engine/io/HostEnvironment.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/sdl/OffscreenRenderer.h"
#include "engine/sdl/SdlPlatform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "rewards/award/AwardMgr.h"
#include "rewards/award/AwardScene.h"
#include "rewards/shop/DemoStore.h"
#include "rewards/shop/IAPManager.h"
#include "rewards/gifts/OnlineTimeChooseGiftPanel.h"
#include "rewards/gifts/OnlineTimeGetGiftPanel.h"
#include "rewards/gifts/OnlineTimeRewardMgr.h"
#include "rewards/RewardServices.h"
#include "rewards/shop/ShopMgr.h"
#include "rewards/shop/ShopPrefab.h"
#include "rewards/shop/StoreSettings.h"
#include "services/GlobalObjs.h"
#include "services/PlayerServices.h"
#include "services/progress/GlobalData.h"
#include "tests/support/TempFolder.h"

using namespace Engine;

namespace {

// Points into the source tree, so the tests run on the real tables and sprites and not on copies.
const std::string kResources = std::string(SHUNT_SOURCE_DIR) + "/Assets/Resources";

// Every text of the reward screens.
const std::vector<std::string> kTexts{
    "每日奖励",     "每日奖励说明", "第几天",   "领取",       "今日奖励",       "每日奖励提示标题", "每日奖励提示内容",
    "在线礼物标题", "选择礼物",     "下一份礼物", "获得礼物标题", "翻倍",           "商店",             "商店不可用",
    "商店看视频得道具", "我的提示", "视频不可用", "演示商店",   "确认购买",       "购买",             "取消",
    "小道具包",     "中道具包",     "大道具包", "去广告",     "不可用"};

// The reward screens as a player meets them, with the shipped tables, in
// one language, drawn offscreen. Set SHUNT_SCREENSHOT_DIR to keep the
// pictures.
class RewardScreens : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    HostEnvironment::SetResourceRoot(kResources);
    // The preferences live in a new temporary folder, so each test begins as a fresh install.
    PrefsStore::SetShared(std::make_unique<PrefsStore>(mData.File("prefs.txt")));
    mPlatform->language = GetParam();
    mPlatform->dataFolder = mData.Path().string();
    Platform::SetCurrent(mPlatform);
    // The texts and tables outlive a test. Without these resets the second language would still
    // find the first one's strings loaded.
    StringMgr::mInitialized = false;
    StaticDataMgr::mInstance().Clear();
    AudioOutput::SetCurrent(&mAudio);
    auto& clips = AudioClipLibrary::Shared();
    // The clips are shared by the whole process and need making only once; one known clip tells
    // whether that has been done.
    if (!clips.Find("Sounds/GetTip")) SoundSynth::SynthesizeAll(clips);
    GlobalData::sIsLoaded = false;
    AwardMgr::mReturnFromMenu = false;
    VersionInfo::mCurChannel = VersionInfo::EChannel::GooglePlay;
    // A fixed clock keeps the award day and the countdown to the next one from depending on when
    // the tests run.
    DeviceClock::SetFixed(DeviceClock::FromLocal({2026, 12, 24, 10, 0, 0}));

    mGame.RegisterScene("Start", [] { GlobalObjs::Create({PlayerServices::Install, RewardServices::Install}); });
    mGame.RegisterScene("Award", [] { AwardScene::Build(); });
    mGame.RegisterScene("Menu", [] {
      Object* canvas = UiFactory::CreateCanvas("MenuCanvas")->GetObject();
      UiFactory::CreateImage(canvas, "Background", SpriteLibrary::Shared().Find("Sprites/UI/Background"), {0.5f, 0.5f},
                             {}, {})
          ->GetRectTransform()
          ->Stretch();
      ShopPrefab::Create();
    });
  }
  // Undoes the process-wide settings for the next test. The audio output in particular points to a
  // member of this fixture and must be unset before that member is destroyed.
  void TearDown() override {
    DeviceClock::SetFixed(std::nullopt);
    StoreSettings::SetMode(std::nullopt);
    VersionInfo::mCurChannel = VersionInfo::EChannel::GooglePlay;
    AwardMgr::mReturnFromMenu = false;
    GlobalData::sIsLoaded = false;
    LevelCategoryPackMgr::Clear();
    StaticDataMgr::mInstance().Clear();
    StringMgr::mInitialized = false;
    HostEnvironment::SetResourceRoot("");
    AudioOutput::SetCurrent(nullptr);
    PrefsStore::SetShared(nullptr);
    Platform::SetCurrent(nullptr);
  }

  void Load(const std::string& scene, int frames) {
    // The frames after the load build the scene and let its opening movements finish; a picture
    // taken at once could catch them halfway.
    SceneManager::LoadScene(scene);
    mGame.RunFrames(frames);
  }

  // Saves the last frame when asked to, and answers it.
  RgbImage Shot(const std::string& name) {
    if (const char* dir = std::getenv("SHUNT_SCREENSHOT_DIR")) {
      std::string language = GetParam();
      // Cuts the encoding off for the file name: with "en_US.UTF-8" the picture "award" is saved
      // as award_en_US.png.
      language = language.substr(0, language.find('.'));
      mRenderer.SaveScreenshot(std::string(dir) + "/" + name + "_" + language + ".png");
    }
    return mRenderer.CaptureFrame();
  }

  // Bright pixels (text, mostly) in a band of rows across the middle.
  static int InkIn(const RgbImage& image, int x0, int y0, int x1, int y1, int threshold) {
    int ink = 0;
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) {
        const Color32 c = image.At(x, y);
        // A pixel counts only if red, green and blue are all above the threshold, so strong
        // colours such as the red ribbon drop out. The right and lower bounds are not included.
        ink += c.r > threshold && c.g > threshold && c.b > threshold;
      }
    }
    return ink;
  }

  TempFolder mData;
  std::shared_ptr<FixedPlatform> mPlatform = std::make_shared<FixedPlatform>();
  NullAudioOutput mAudio;
  SdlPlatform mSdl;
  HeadlessGame mGame;  // 576 × 1024
  // Built from mGame's backend, so it has to be declared after mGame, as members are initialised
  // in the order of declaration.
  OffscreenRenderer mRenderer{mGame.Backend()};
};

}  // namespace

TEST_P(RewardScreens, EveryTextIsInTheLanguage) {
  // Loads the tables directly, since this test starts no scene that would do it.
  StaticDataMgr::mInstance().LoadData();
  for (const std::string& ref : kTexts) EXPECT_FALSE(StringMgr::Get(ref).empty()) << ref;
}

TEST_P(RewardScreens, AwardGiftsAndShop) {
  mGame.LoadScene("Start");
  mGame.RunFrames(2);
  Load("Award", 40);
  const RgbImage award = Shot("award");
  // The first day's tile is green, the ribbon red with its title in white.
  const Color32 day1 = award.At(83, 350);
  EXPECT_GT(day1.g, day1.r + 40);
  // Looks for nearly white pixels in the ribbon's title. More than 150 prove that text was drawn,
  // whatever the language.
  EXPECT_GT(InkIn(award, 160, 180, 420, 225, 230), 150);
  auto* mgr = Object::FindObjectOfType<AwardMgr>();
  mgr->m_ClamAwardButton->onClick.Emit();
  mGame.RunFrames(12);
  Shot("award_claim");
  // Claiming leads back to the menu by itself, so the test waits for the scene change instead of
  // loading Menu.
  ASSERT_TRUE(mGame.RunUntil([] { return SceneManager::Current().GetActiveSceneName() == "Menu"; }, 400));
  // Opens the award screen once more on the same day, now with the award already claimed.
  Load("Award", 40);
  Shot("award_view");
  Load("Menu", 30);

  auto* online = OnlineTimeRewardMgr::mInstance;
  mGame.RunFrames(40);
  Shot("online_button");
  // Ends the countdown so that the boxes are open for a pick.
  online->mNextRewardCountDownTime = 0;
  online->OnClickTimeRewardMainBtn();
  mGame.RunFrames(40);
  const RgbImage boxes = Shot("gift_boxes");
  EXPECT_GT(InkIn(boxes, 200, 245, 380, 285, 230), 100);
  online->m_ChooseGiftPanel->OnGiftboxClicked(0);
  ASSERT_TRUE(mGame.RunUntil([&] { return online->m_GetItemPanel->GetObject()->IsShownSelf(); }, 200));
  mGame.RunFrames(20);
  Shot("gift");
  online->m_GetItemPanel->OnClickClaimBtn();
  // Two seconds, enough for the claimed gift's panel to close before the shop opens over the menu.
  mGame.RunFrames(120);

  ShopMgr::Show();
  mGame.RunFrames(40);
  Shot("shop_video");
}

TEST_P(RewardScreens, TheDemoStoresShop) {
  // Chosen before Start is loaded, because the reward services are installed there.
  StoreSettings::SetMode("demo");
  mGame.LoadScene("Start");
  mGame.RunFrames(10);
  Load("Menu", 2);
  ShopMgr::Show();
  mGame.RunFrames(40);
  const RgbImage shop = Shot("shop_products");
  // The orange price tags of the three products.
  for (int y : {456, 587, 718}) {
    const Color32 tag = shop.At(382, y);
    // Orange means clearly more red than green and little blue.
    EXPECT_GT(tag.r, tag.g + 50) << y;
    EXPECT_LT(tag.b, 120) << y;
  }
  // Opens the demo store's dialog; the purchase goes through only when its buy button is pressed
  // below.
  IAPManager::BuyIAP(IAPManager::GetIApID("中道具包"));
  mGame.RunFrames(5);
  Shot("shop_demo_dialog");
  Object::FindObjectOfType<DemoStore>()->OnBuyBtn();
  mGame.RunFrames(30);
  Shot("shop_bought");
  // The 3 hints a new player has, plus 15 from the medium pack.
  EXPECT_EQ(GlobalData::TipItemCount(), 3 + 15);
}

INSTANTIATE_TEST_SUITE_P(Languages, RewardScreens, ::testing::Values("en_US.UTF-8", "zh_CN.UTF-8", "zh_TW.UTF-8"),
                         [](const ::testing::TestParamInfo<const char*>& language) {
                           // Test names may not hold a dot or a hyphen, so "zh_CN.UTF-8" is cut to
                           // zh_CN.
                           std::string name = language.param;
                           return name.substr(0, name.find('.'));
                         });
