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
#include "rewards/shop/ShopMgr.h"
#include "rewards/shop/StoreSettings.h"
#include "data/tables/VersionInfo.h"
#include "services/progress/GlobalData.h"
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
  explicit MenuScreensLayout(bool demoStore = false) {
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
      renderer->SaveScreenshot(std::string(std::getenv("SHUNT_SCREENSHOT_DIR")) + "/" + screen + "-" + ShapeName(size) + ".png");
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

}  // namespace
