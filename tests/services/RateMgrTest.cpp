/*
 * Plays the rate prompt through repeated menu entries. Each EnterMenu rebuilds the scene, while
 * RateMgr::mMenuSceneEnterCount is static and carries the count from one entry to the next.
 * Setting it to 0 in the middle of a test stands for a new run of the game, with the stored
 * preferences kept. The tests then step frames to follow the prompt's delay, drop and exit.
 */
#include <gtest/gtest.h>

#include "data/tables/VersionInfo.h"
#include "engine/core/Object.h"
#include "services/analytics/RateMgr.h"
#include "services/analytics/RatePanel.h"
#include "tests/services/ServicesFixture.h"

using Engine::Object;
using Engine::Vector3;

namespace {

// A menu scene with the rate prompt: RateMgr on the menu's root, the prompt
// a panel resting at (0, 2, 0).
class RateMgrTest : public ::testing::Test {
 protected:
  RateMgrTest() {
    // The counter outlives a fixture, so it is cleared on both sides to keep tests independent of
    // their order.
    RateMgr::mMenuSceneEnterCount = 0;
    fixture.game.RegisterScene("Menu", [] {
      Object* prompt = Object::Create("RateUI");
      prompt->SetPosition({0, 2, 0});
      prompt->AddComponent<RatePanel>();
      Object::Create("MenuRoot")->AddComponent<RateMgr>()->m_RateUI = prompt;
    });
  }
  ~RateMgrTest() override { RateMgr::mMenuSceneEnterCount = 0; }

  // Enters the menu scene and runs the frame in which the rate manager starts.
  void EnterMenu() {
    fixture.game.LoadScene("Menu");
    fixture.game.RunFrames(1);
  }
  // Looked up afresh on each call, because a scene load replaces the prompt and a kept pointer
  // would refer to the old one.
  Object* Prompt() const { return Object::Find("RateUI"); }
  RateMgr* Mgr() const { return Object::FindObjectOfType<RateMgr>(); }

  ServicesFixture fixture;
};

}  // namespace

TEST_F(RateMgrTest, TheThirdMenuEntryOfARunShowsThePromptLater) {
  EnterMenu();
  EnterMenu();
  fixture.game.RunFrames(60);
  EXPECT_FALSE(Prompt()->IsShownSelf());

  EnterMenu();
  EXPECT_FALSE(Prompt()->IsShownSelf());
  // With the frame run by EnterMenu this makes 17 frames, still short of the delay; three more
  // pass it.
  fixture.game.RunFrames(16);
  EXPECT_FALSE(Prompt()->IsShownSelf()) << "not before 0.3 s";
  fixture.game.RunFrames(3);
  EXPECT_TRUE(Prompt()->IsShownSelf());

  // It drops in from 10 units above its rest position.
  EXPECT_GT(Prompt()->GetPosition().y, 2.0f);
  fixture.game.RunFrames(16);
  EXPECT_EQ(Prompt()->GetPosition(), Vector3(0, 2, 0));

  EnterMenu();
  fixture.game.RunFrames(60);
  EXPECT_FALSE(Prompt()->IsShownSelf()) << "the fourth entry does not";
}

TEST_F(RateMgrTest, NoClosesThePromptForTheRestOfTheRun) {
  for (int i = 0; i < 3; ++i) EnterMenu();
  fixture.game.RunFrames(40);
  ASSERT_TRUE(Prompt()->IsShownSelf());

  Mgr()->OnNoBtn();
  fixture.game.RunFrames(6);
  EXPECT_TRUE(Prompt()->IsShownSelf()) << "it rises away first";
  EXPECT_GT(Prompt()->GetPosition().y, 2.0f);
  fixture.game.RunFrames(8);
  EXPECT_FALSE(Prompt()->IsShownSelf());
  // Refusing stores nothing, which is why the prompt may return once the counter starts over.
  EXPECT_EQ(fixture.OnDisk("IsRated"), "<unset>");

  // A later run asks again.
  RateMgr::mMenuSceneEnterCount = 0;
  for (int i = 0; i < 3; ++i) EnterMenu();
  fixture.game.RunFrames(40);
  EXPECT_TRUE(Prompt()->IsShownSelf());
}

TEST_F(RateMgrTest, YesOpensTheStorePageAndThePromptNeverComesBack) {
  for (int i = 0; i < 3; ++i) EnterMenu();
  fixture.game.RunFrames(40);
  Mgr()->OnYesBtn();
  EXPECT_FALSE(Prompt()->IsShownSelf());
  EXPECT_EQ(fixture.OnDisk("IsRated"), "1") << "stored at once";
  EXPECT_EQ(fixture.catalogue.Platform().OpenedURLs(),
            (std::vector<std::string>{VersionInfo::CurChannelInfo().mShareUrl}));

  // A later run.
  RateMgr::mMenuSceneEnterCount = 0;
  // Four entries include the third, the one that would show the prompt if the stored answer were
  // ignored.
  for (int i = 0; i < 4; ++i) EnterMenu();
  fixture.game.RunFrames(60);
  EXPECT_FALSE(Prompt()->IsShownSelf());
  EXPECT_EQ(RateMgr::mMenuSceneEnterCount, 0) << "a rated game does not count";
}
