#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <latch>
#include <stdexcept>
#include <thread>

#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/headless/HeadlessGame.h"
#include "engine/log/LogCapture.h"
#include "services/events/AsyncAction.h"

using namespace Engine;
using Helper::AsyncAction;

namespace {

// Waits (in real time) for a worker to get somewhere, while frames run.
bool RunUntil(HeadlessGame& game, const std::function<bool()>& condition) {
  for (int i = 0; i < 5000; ++i) {
    if (condition()) return true;
    game.RunFrames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return condition();
}

TEST(AsyncActionConcurrency, InstantRoutineStillFinishesOnTheMainLoopOnce) {
  HeadlessGame game;
  std::thread::id mainThread = std::this_thread::get_id();
  std::atomic<bool> ranOnWorker{false};
  int finished = 0;
  bool finishedOnMain = false;
  AsyncAction* job = AsyncAction::Start([&] { ranOnWorker = std::this_thread::get_id() != mainThread; },
                                        [&] {
                                          ++finished;
                                          finishedOnMain = std::this_thread::get_id() == mainThread;
                                        });
  ASSERT_NE(job, nullptr);
  EXPECT_EQ(job->GetObject()->GetName(), "AsyncAction");
  EXPECT_EQ(finished, 0) << "never from Start itself";
  Ref<Object> object = job->GetObject()->GetRef();
  ASSERT_TRUE(RunUntil(game, [&] { return finished == 1; }));
  EXPECT_TRUE(ranOnWorker);
  EXPECT_TRUE(finishedOnMain);
  game.RunFrames(3);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(object) << "the job's object goes after the callback";
}

TEST(AsyncActionConcurrency, StopAsksTheRoutineToStopAndTheCallbackNeverRuns) {
  HeadlessGame game;
  std::atomic<bool> sawStop{false};
  std::atomic<bool> returned{false};
  bool finished = false;
  AsyncAction* job = AsyncAction::Start(
      [&](std::stop_token stop) {
        while (!stop.stop_requested()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        sawStop = true;
        returned = true;
      },
      [&] { finished = true; });
  game.RunFrames(3);
  EXPECT_TRUE(job->IsRunning());
  job->Stop();
  ASSERT_TRUE(RunUntil(game, [&] { return returned.load(); }));
  game.RunFrames(5);
  EXPECT_TRUE(sawStop);
  EXPECT_FALSE(finished);
  EXPECT_FALSE(job->IsRunning());
}

TEST(AsyncActionConcurrency, LeavingTheSceneStopsTheJobWithoutItsCallback) {
  HeadlessGame game;
  game.RegisterScene("Menu", [] {});
  std::latch release(1);
  std::atomic<bool> returned{false};
  std::atomic<bool> stopSeen{false};
  bool finished = false;
  AsyncAction::Start(
      [&](std::stop_token stop) {
        release.wait();
        stopSeen = stop.stop_requested();
        returned = true;
      },
      [&] { finished = true; });
  game.RunFrames(2);
  SceneManager::LoadScene("Menu");
  game.RunFrames(1);
  EXPECT_TRUE(Object::FindObjectsOfType<AsyncAction>().empty());
  release.count_down();
  while (!returned) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  game.RunFrames(3);
  EXPECT_TRUE(stopSeen);
  EXPECT_FALSE(finished);
}

TEST(AsyncActionConcurrency, FailingRoutineIsLoggedAndNeverCompletes) {
  HeadlessGame game;
  LogCapture capture;
  bool finished = false;
  AsyncAction* job = AsyncAction::Start([] { throw std::runtime_error("no board"); }, [&] { finished = true; });
  ASSERT_TRUE(RunUntil(game, [&] { return !job->IsRunning(); }));
  game.RunFrames(3);
  EXPECT_FALSE(finished);
  EXPECT_FALSE(job->mTaskInfo->IsDone());
  EXPECT_EQ(capture.Count("AsyncAction routine failed: no board"), 1u);
  EXPECT_EQ(Object::FindObjectsOfType<AsyncAction>().size(), 1u) << "the object stays until destroyed";
}

TEST(AsyncActionConcurrency, ManyJobsEachFinishOnce) {
  HeadlessGame game;
  std::atomic<int> work{0};
  int finished = 0;
  for (int i = 0; i < 32; ++i) {
    AsyncAction::Start([&] { work += 1; }, [&] { ++finished; });
  }
  ASSERT_TRUE(RunUntil(game, [&] { return finished == 32; }));
  EXPECT_EQ(work.load(), 32);
  game.RunFrames(2);
  EXPECT_TRUE(Object::FindObjectsOfType<AsyncAction>().empty());
}

}  // namespace
