/*
 * Presses the debug panel's buttons by calling their handlers and checks the resulting progress in
 * memory, on disk and in the loaded scene. The fixture launches the game before it creates the
 * panel, then runs one frame, so each test starts with a working panel on fresh progress.
 */
#include <gtest/gtest.h>

#include "data/catalogue/LevelCategoryPackMgr.h"
#include "engine/core/SceneManager.h"
#include "services/progress/_Debug.h"
#include "tests/services/ProgressFixture.h"

using Mgr = LevelCategoryPackMgr;

namespace {

class DebugPanelTest : public ::testing::Test {
 protected:
  DebugPanelTest() {
    fixture.Launch();
    Engine::Object* panel = Engine::Object::Create("_Debug");
    debug = panel->AddComponent<_Debug>();
    fixture.game.RunFrames(1);
  }
  // IsOn is static and outlives the panel, so it is reset to keep one test from switching
  // debugging on for the next.
  ~DebugPanelTest() override { _Debug::IsOn = false; }

  ProgressFixture fixture;
  _Debug* debug = nullptr;
};

}  // namespace

TEST_F(DebugPanelTest, PassingACategoryGoesFiveLevelsAtATimeUpToItsEnd) {
  EXPECT_TRUE(_Debug::IsOn);
  debug->OnPassLevelBtn(1);
  EXPECT_EQ(GlobalData::GetCurPassedLevelForCategory(1), 5);
  EXPECT_EQ(Mgr::GetLevelStars(5), 3);
  EXPECT_TRUE(Mgr::GetLevelBest(5));
  EXPECT_EQ(Mgr::GetLevel(5)->mBestPlayMoves, 7) << "the level's stored solution length";
  EXPECT_EQ(Mgr::GetLevelStars(6), 0);
  EXPECT_EQ(fixture.OnDisk("StartCount_5"), "3");
  fixture.game.RunFrames(1);
  EXPECT_EQ(Engine::SceneManager::Current().GetActiveSceneName(), "Menu");
  EXPECT_NE(Engine::Object::Find("_Debug"), nullptr) << "kept across the load";

  debug->OnPassLevelBtn(1);
  // Five more from 5 would be 10, but the category ends at level 8, so level 9 stays without
  // stars.
  EXPECT_EQ(GlobalData::GetCurPassedLevelForCategory(1), 8) << "not beyond the category's last level";
  EXPECT_EQ(Mgr::GetLevelStars(9), 0);

  // A category never opened starts at its own first level.
  debug->OnPassLevelBtn(3);
  EXPECT_EQ(Mgr::GetLevelStars(15), 3);
  EXPECT_EQ(Mgr::GetLevelStars(1), 3);
  // Three stars a level: 24 from the eight levels of category 1, and 6 from two levels of category
  // 3.
  EXPECT_EQ(Mgr::TotalStars(), 30);
}

TEST_F(DebugPanelTest, PassAllLeavesTheLastLevelAndAddItemGrantsTen) {
  debug->OnPassAllBtn();
  EXPECT_EQ(Mgr::GetLevelStars(15), 3);
  EXPECT_EQ(Mgr::GetLevelStars(16), 0);
  EXPECT_EQ(Mgr::TotalBest(), 15);
  EXPECT_EQ(fixture.OnDisk("StartCount_15"), "3");

  debug->OnAddItem();
  // Ten were granted on top of the 3 there at the start.
  EXPECT_EQ(GlobalData::TipItemCount(), 13);
  debug->OnHideBtn();
  EXPECT_FALSE(Engine::Object::Find("_Debug")->IsShownSelf());
}
