/*
 * Drives scene changes through a headless game and checks the exact order of what they cause. The
 * fixture registers two scenes whose recorders, together with two signal listeners, write into one
 * shared journal; tests clear it to drop earlier noise and then compare it whole. A load through
 * the game has taken effect when the call returns, while SceneManager::LoadScene only files a
 * request that the end of the running frame carries out.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/headless/HeadlessGame.h"
#include "engine/log/LogCapture.h"
#include "tests/engine/Recorder.h"

using namespace Engine;
using EngineTest::Recorder;
using Journal = std::vector<std::string>;

namespace {

class SceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game.RegisterScene("Start", [&] {
      Object* global = Object::Create("GlobalObjs");
      global->AddComponent<Recorder>(&journal, "global");
      // Start thus holds one tree that outlives the next load and one, Logo, that does not, so a
      // single journal shows both fates.
      global->KeepAlive();
      Object::Create("Logo")->AddComponent<Recorder>(&journal, "logo");
    });
    game.RegisterScene("Menu", [&] { Object::Create("Title")->AddComponent<Recorder>(&journal, "title"); });
    loaded = game.GetWorld().Scenes().SceneLoaded().Connect([&](const std::string& name) {
      journal.push_back("loaded " + name);
    });
    changed = game.GetWorld().Scenes().ActiveSceneChanged().Connect(
        [&](const std::string& from, const std::string& to) { journal.push_back("changed " + from + ">" + to); });
  }

  // Before the game: the world's end runs hooks that write to it.
  Journal journal;
  HeadlessGame game;
  // Members are destroyed in reverse order, so both subscriptions go before the game whose signals
  // they listen to. Reset() on one disconnects its listener early.
  Subscription loaded;
  Subscription changed;
};

TEST_F(SceneTest, LoadTakesEffectAtTheEndOfTheFrameAndKeepsKeptTrees) {
  game.LoadScene("Start");
  game.RunFrames(1);
  // Drops the entries of Start's own load and first frame, so what remains comes from the second
  // load.
  journal.clear();
  SceneManager::LoadScene("Menu");
  EXPECT_NE(Object::Find("Logo"), nullptr) << "nothing changes before the end of the frame";
  game.RunFrames(1);
  // Both update passes finish before the swap. Then Logo goes, the new scene is built and the
  // signals fire last; GlobalObjs leaves no hidden or destroyed entry. title.start is absent
  // because it runs in the next frame, ahead of that frame's updates.
  Journal expected{"global.update@2", "logo.update@2", "global.after@2", "logo.after@2", "logo.hidden",
                   "logo.destroyed",  "title.created", "title.shown",    "loaded Menu",  "changed Start>Menu"};
  EXPECT_EQ(journal, expected);
  EXPECT_EQ(Object::Find("Logo"), nullptr);
  EXPECT_NE(Object::Find("GlobalObjs"), nullptr);
  EXPECT_EQ(game.GetWorld().Scenes().GetActiveSceneName(), "Menu");
  journal.clear();
  game.RunFrames(1);
  EXPECT_EQ(journal, (Journal{"title.start@3", "global.update@3", "title.update@3", "global.after@3", "title.after@3"}));
}

TEST_F(SceneTest, KeepingAChildKeepsItsTree) {
  game.RegisterScene("Nested", [] {
    Object* root = Object::Create("Root");
    // Only the child asks to be kept, yet its root has to survive as well.
    Object::Create("Child", root)->KeepAlive();
  });
  game.LoadScene("Nested");
  game.LoadScene("Menu");
  EXPECT_NE(Object::Find("Child"), nullptr);
  EXPECT_NE(Object::Find("Root"), nullptr);
}

TEST_F(SceneTest, UnknownSceneIsLoggedAndChangesNothing) {
  game.LoadScene("Start");
  LogCapture capture;
  SceneManager::LoadScene("Nowhere");
  game.RunFrames(1);
  EXPECT_EQ(capture.Texts(), (std::vector<std::string>{
                                 "Scene 'Nowhere' couldn't be loaded because it has not been registered"}));
  EXPECT_NE(Object::Find("Logo"), nullptr);
  EXPECT_EQ(game.GetWorld().Scenes().GetActiveSceneName(), "Start");
}

TEST_F(SceneTest, LastRequestOfAFrameWins) {
  game.LoadScene("Menu");
  // Start is overwritten within the same frame. Logo belongs to Start alone, so its absence shows
  // that nothing of the replaced request is left.
  SceneManager::LoadScene("Start");
  SceneManager::LoadScene("Menu");
  game.RunFrames(1);
  EXPECT_EQ(game.GetWorld().Scenes().GetActiveSceneName(), "Menu");
  EXPECT_EQ(Object::Find("Logo"), nullptr);
}

TEST_F(SceneTest, TheLastRequestsArgumentStaysWithItsSceneUntilTheNextLoad) {
  std::string seenByBuilder;
  game.RegisterScene("Board", [&] {
    const std::any& argument = SceneManager::Current().GetActiveSceneArgument();
    // std::any_cast throws unless the held type is exactly std::string, so the requests must pass
    // a std::string and not a bare literal.
    seenByBuilder = argument.has_value() ? std::any_cast<std::string>(argument) : "none";
  });
  game.LoadScene("Menu");
  SceneManager::LoadScene("Board", std::string("first"));
  SceneManager::LoadScene("Board", std::string("second"));
  game.RunFrames(1);
  EXPECT_EQ(seenByBuilder, "second");
  game.RunFrames(2);
  EXPECT_EQ(std::any_cast<std::string>(game.GetWorld().Scenes().GetActiveSceneArgument()), "second");

  SceneManager::LoadScene("Board");
  game.RunFrames(1);
  EXPECT_EQ(seenByBuilder, "none") << "a load without one does not inherit the last";
  // The argument goes with the request that is replaced, so Menu ends up with none.
  SceneManager::LoadScene("Board", std::string("dropped"));
  SceneManager::LoadScene("Menu");
  game.RunFrames(1);
  EXPECT_FALSE(game.GetWorld().Scenes().GetActiveSceneArgument().has_value());
}

TEST_F(SceneTest, DisconnectedListenersAreNotCalled) {
  loaded.Reset();
  game.LoadScene("Menu");
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "loaded Menu"), 0);
  // The first load has no scene to leave, so the name before ">" is empty. It also shows that the
  // other listener stays connected.
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "changed >Menu"), 1);
}

}  // namespace
