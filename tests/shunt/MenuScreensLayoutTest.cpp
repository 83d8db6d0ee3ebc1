#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/shunt/shuntgame/SceneCatalog.h"
#include "data/preferences/CryptoPrefs.h"
#include "data/tables/StringMgr.h"
#include "engine/core/SceneManager.h"
#include "engine/headless/FixedPlatform.h"
#include "engine/headless/HeadlessGame.h"
#include "engine/sdl/OffscreenRenderer.h"
#include "engine/sdl/SdlPlatform.h"
#include "menu/browser/MS_Level.h"
#include "menu/browser/MenuMgr.h"
#include "menu/browser/PackBoxMgr.h"
#include "menu/browser/UnlockPanel.h"
#include "rewards/ads/AdManager.h"
#include "rewards/award/AwardMgr.h"
#include "rewards/shop/DemoStore.h"
#include "rewards/shop/IAPManager.h"
#include "rewards/shop/ShopMgr.h"
#include "rewards/shop/StoreSettings.h"
#include "data/tables/VersionInfo.h"
#include "services/progress/GlobalData.h"
#include "services/analytics/RateMgr.h"
#include "services/tips/GameTipMgr.h"
#include "services/tips/TextIconTipPanel.h"
#include "game/boardview/BlockPicker.h"
#include "game/playscreen/GameLogic.h"
#include "tests/game/GameSceneFixture.h"
#include "tests/shunt/ScreenPlaces.h"

namespace {

const Engine::Vector2 kShapes[] = {{450, 975}, {576, 1024}, {640, 960}};

std::string ShapeName(Engine::Vector2 screen) {
  return std::to_string(static_cast<int>(screen.x)) + "x" + std::to_string(static_cast<int>(screen.y));
}

bool Shown(const char* name) {
  Engine::Object* object = Engine::Object::Find(name);
  return object && object->IsShownInHierarchy();
}

// The menus, the shop and the award as the game builds them, with the
// long-lived services (the floating gift, the tips, the demo advertising
// network's banner) the start scene adds.
class MenuScreensLayout : public GameEnvironment, public ::testing::Test {
 protected:
  explicit MenuScreensLayout(bool demoStore = false, const char* language = "en_US.UTF-8") {
    std::dynamic_pointer_cast<Engine::FixedPlatform>(Engine::Platform::Current())->language = language;
    StringMgr::mInitialized = false;
    AdManager::sUseDemoAds = true;
    if (demoStore) StoreSettings::SetMode("demo");
    // A returning player: the title shows its daily award button.
    CryptoPrefs::SetInt("OpenGameAppTimes", 1);
    SceneCatalog::RegisterAll(game.GetWorld().Scenes());
    game.GetWorld().Construct([] { SceneCatalog::CreateServices(); });
    game.RunFrames(1);
    if (std::getenv("SHUNT_SCREENSHOT_DIR")) renderer.emplace(game.Backend());
  }
  ~MenuScreensLayout() override {
    AdManager::sUseDemoAds = false;
    StoreSettings::SetMode(std::nullopt);
    VersionInfo::mCurChannel = VersionInfo::EChannel::GooglePlay;
    MenuMgr::mReturnFromGame = false;
    AwardMgr::mReturnFromMenu = false;
  }

  void OpenMenu(bool browser) {
    // Each shape is looked at as a run's first visit; the rate prompt of a
    // third visit is checked on its own.
    RateMgr::mMenuSceneEnterCount = 0;
    MenuMgr::mReturnFromGame = browser;
    Engine::SceneManager::LoadScene("Menu");
    game.RunFrames(1);
    ASSERT_TRUE(game.RunUntil([&] { return Shown(browser ? "CategoryListUI" : "StartUI"); }, 120));
    // The floating gift glides to its place after the screen shows.
    game.RunFrames(120);
  }

  // The screen's controls (those under `root` when one is given) keep clear
  // of each other and of the screen's edges; with SHUNT_SCREENSHOT_DIR set
  // the frame is kept there for a person to look at.
  void ExpectClean(const std::string& screen, Engine::Vector2 size, Engine::Object* root = nullptr,
                   size_t atLeast = 1) {
    std::vector<ScreenPlace> places = ControlsOnScreen(root);
    // The demo network's banner lies over the bottom edge of every screen.
    ScreenPlace banner;
    if (Engine::Object* strip = Engine::Object::Find("Banner"); !root && strip && PlaceOf(strip, banner)) places.push_back(banner);
    std::string names;
    for (const auto& place : places) names += place.name + " ";
    EXPECT_GE(places.size(), atLeast) << screen << ": " << names;
    EXPECT_EQ(LayoutFaults(places, size), "") << screen << " at " << ShapeName(size);
    if (renderer) {
      game.RunFrames(1);
      renderer->SaveScreenshot(std::string(std::getenv("SHUNT_SCREENSHOT_DIR")) + "/" + screen + "-" + ShapeName(size) +
                               (StringMgr::IsChinese() ? "-zh" : "") + ".png");
    }
  }

  void ForEachShape(const std::function<void(Engine::Vector2)>& check) {
    for (Engine::Vector2 screen : kShapes) {
      SCOPED_TRACE(ShapeName(screen));
      game.Backend().SetScreenSize(screen);
      check(screen);
    }
  }

  Engine::SdlPlatform sdl;  // the fonts, for the screenshots
  Engine::HeadlessGame game;
  std::optional<Engine::OffscreenRenderer> renderer;
};

TEST_F(MenuScreensLayout, TheTitleScreenItsDialogsAndTheShopKeepTheirControlsApart) {
  ForEachShape([&](Engine::Vector2 screen) {
    OpenMenu(false);
    ExpectClean("title", screen, nullptr, 7);
    Engine::Object::Find("HelpButton")->GetComponent<Engine::Button>()->onClick.Emit();
    game.RunFrames(30);
    ExpectClean("help", screen, Engine::Object::Find("HelpUI"));
    ShopMgr::Show();
    game.RunFrames(30);
    ExpectClean("shop", screen, Engine::Object::Find("Shop"), 2);
    ShopMgr::mInstance->OnReturnBtn();
    Engine::Object::Find("HelpUI")->Hide();
    game.RunFrames(30);
    game.PressKey("Escape");
    game.RunFrames(30);
    ASSERT_TRUE(Shown("QuitPrompt"));
    ExpectClean("quit", screen, Engine::Object::Find("QuitPrompt"), 2);
    Engine::Object::Find("QuitPrompt")->Hide();
    Engine::Object::Find("RatePrompt")->Show();
    game.RunFrames(30);
    ExpectClean("rate", screen, Engine::Object::Find("RatePrompt"), 2);
    Engine::Object::Find("RatePrompt")->Hide();
  });
}

// The purchase channel's shop, selling through the demo store.
class PurchaseShopLayout : public MenuScreensLayout {
 protected:
  PurchaseShopLayout() : MenuScreensLayout(true) {}
};

TEST_F(PurchaseShopLayout, TheThreeHintPacksKeepTheirControlsApart) {
  ForEachShape([&](Engine::Vector2 screen) {
    OpenMenu(false);
    ShopMgr::Show();
    game.RunFrames(30);
    ExpectClean("shop-purchase", screen, Engine::Object::Find("Shop"), 4);
    // The demo store's question over the shop.
    IAPManager::BuyIAP(IAPManager::GetIApID("中道具包"));
    game.RunFrames(5);
    ASSERT_TRUE(Shown("DemoStoreDialog"));
    ExpectClean("demo-store", screen, Engine::Object::Find("DemoStoreDialog"), 2);
    Engine::Object::FindObjectOfType<DemoStore>()->OnCancelBtn();
    ShopMgr::mInstance->OnReturnBtn();
    game.RunFrames(30);
  });
}

TEST_F(MenuScreensLayout, TheCategoryListThePackPageAndTheLockedCategoryDialogKeepTheirControlsApart) {
  ForEachShape([&](Engine::Vector2 screen) {
    OpenMenu(true);
    ExpectClean("categories", screen, nullptr, 5);
    auto* level = Engine::Object::FindObjectOfType<MS_Level>();
    level->OnCategoryItemClicked(2);
    game.RunFrames(40);
    ASSERT_TRUE(Shown("UnlockPanel"));
    ExpectClean("locked-category", screen, Engine::Object::Find("UnlockPanel"));
    level->m_UnlockPanel->OnCloseBtn();
    game.RunFrames(30);
    level->OnCategoryItemClicked(1);
    game.RunFrames(40);
    ASSERT_TRUE(Shown("PackUI"));
    ExpectClean("pack-page", screen, nullptr, 3);
  });
}

TEST_F(MenuScreensLayout, TheDailyAwardKeepsItsControlsApartBeforeAndAfterTheClaim) {
  ForEachShape([&](Engine::Vector2 screen) {
    for (bool fromMenu : {false, true}) {
      // The award is given on the first visit of a process and shown on later ones.
      AwardMgr::mReturnFromMenu = fromMenu;
      CryptoPrefs::SetInt("LastAward_Year", 2000);
      Engine::SceneManager::LoadScene("Award");
      game.RunFrames(30);
      ExpectClean(fromMenu ? "award-view" : "award", screen);
    }
  });
}

// A tip in each language, on each screen that shows one.
class TipPlacement : public MenuScreensLayout, public ::testing::WithParamInterface<const char*> {
 protected:
  TipPlacement() : MenuScreensLayout(false, GetParam()) {}

  // The longest of the tips: a title, an icon and two lines of text. Once it
  // rests it keeps clear of every control and of the screen's titles.
  void ExpectTipClear(const std::string& screen, Engine::Vector2 size, const std::vector<const char*>& titles,
                      Engine::Object* root = nullptr) {
    GameTipMgr* tips = GameTipMgr::mInstance;
    ASSERT_TRUE(game.RunUntil([&] { return !tips->IsShowingTip() && tips->m_TipQueue.empty(); }, 60 * 20));
    GameTipMgr::AddTextIconTip(StringMgr::Get("任务提示标题"), StringMgr::Get("关卡未开提示"), "panda");
    game.RunFrames(60);
    ScreenPlace tip;
    ASSERT_TRUE(PlaceOf(tips->m_TextIconTipPanel->GetObject(), tip)) << screen;
    EXPECT_NEAR(tip.rect.height, GameTipMgr::kPanelHeight * size.x / 640, 1) << screen << ": the whole panel shows";
    std::vector<ScreenPlace> places = ControlsOnScreen(root);
    for (const char* name : titles) {
      size_t found = 0;
      for (Engine::RectTransform* rect : Engine::Object::FindObjectsOfType<Engine::RectTransform>()) {
        ScreenPlace title;
        Engine::Object* object = rect->GetObject();
        if (object->GetName() == name && !object->GetComponentInParent<TipPanelBase>() && PlaceOf(object, title)) {
          places.push_back(title);
          ++found;
        }
      }
      EXPECT_GT(found, 0u) << screen << ": " << name;
    }
    places.push_back({"Tip", tip.rect});
    const std::string faults = LayoutFaults(places, size);
    std::string tipFaults;
    for (size_t at = 0, end; (end = faults.find('\n', at)) != std::string::npos; at = end + 1) {
      const std::string line = faults.substr(at, end - at);
      if (line.find("Tip") != std::string::npos) tipFaults += line + "\n";
    }
    EXPECT_EQ(tipFaults, "") << screen << " at " << ShapeName(size);
    if (renderer) {
      renderer->SaveScreenshot(std::string(std::getenv("SHUNT_SCREENSHOT_DIR")) + "/tip-" + screen + "-" + ShapeName(size) +
                               "-" + std::string(GetParam()).substr(0, 5) + ".png");
    }
    tips->m_TextIconTipPanel->OnTipPanelClicked();
  }
};

TEST_P(TipPlacement, ATipNeverCoversAControlOrATitle) {
  ForEachShape([&](Engine::Vector2 screen) {
    OpenMenu(false);
    ExpectTipClear("title", screen, {});
    ShopMgr::Show();
    game.RunFrames(30);
    ExpectTipClear("shop", screen, {"Title"}, Engine::Object::Find("Shop"));
    ShopMgr::mInstance->OnReturnBtn();
    game.RunFrames(30);
    OpenMenu(true);
    ExpectTipClear("categories", screen, {"GroupTitle"});
    Engine::Object::FindObjectOfType<MS_Level>()->OnCategoryItemClicked(1);
    game.RunFrames(40);
    ExpectTipClear("pack-page", screen, {"GroupTitle", "PackName"});
    AwardMgr::mReturnFromMenu = true;
    Engine::SceneManager::LoadScene("Award");
    game.RunFrames(30);
    ExpectTipClear("award", screen, {"Title"});
    // The first level of a launch, where the ten-level task shows its tip.
    GameLogic::LoadLevel(1);
    ASSERT_TRUE(game.RunUntil([] { return GameLogic::mInstance && GameLogic::mInstance->CurStateName() == "Game"; }, 120));
    ExpectTipClear("level", screen, {"LevelText"});
    // The win screen, where every pass brings the ten-level task's progress tip.
    for (const auto& move : GameLogic::mInstance->mBoard->mBoardData->mBoardMoves->mBlockMoveDataList) {
      ASSERT_TRUE(BlockPicker::SlideBlock(move.mBlockID, move.mMoveDir, move.mStep));
    }
    ASSERT_TRUE(game.RunUntil([] { return GameLogic::mInstance->CurStateName() == "Result"; }, 240));
    game.RunFrames(120);
    ExpectTipClear("win", screen, {"LevelText"});
  });
}

INSTANTIATE_TEST_SUITE_P(Languages, TipPlacement, ::testing::Values("en_US.UTF-8", "zh_CN.UTF-8", "zh_TW.UTF-8"),
                         [](const ::testing::TestParamInfo<const char*>& language) {
                           std::string name = language.param;
                           return name.substr(0, name.find('.'));
                         });

}  // namespace
