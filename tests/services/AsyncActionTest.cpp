/*
 * Checks that a routine runs on a worker thread while its callback runs on the main thread, once,
 * from a game frame, and not at all after a stop, a scene change or an exception. Nothing
 * completes unless frames run, so the tests drive the game themselves. Values written by workers
 * are atomic, while those written by callbacks are plain because they stay on the main thread. The
 * lambdas capture locals by reference, so a test has to wait for its worker before it returns.
 */
#include <gtest/gtest.h>

#include <atomic>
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

// Runs frames until a worker has got somewhere; a worker that never does
// runs into the test's time limit.
void RunUntil(HeadlessGame& game, const std::function<bool()>& condition) {
  // The condition is tested first, so one that already holds runs no frame. The yield gives the
  // worker a chance to get on between frames.
  while (!condition()) {
    game.RunFrames(1);
    std::this_thread::yield();
  }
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
  // Taken while the object still exists. The job pointer must not be used after the callback, but
  // the reference can still be asked and turns false.
  Ref<Object> object = job->GetObject()->GetRef();
  RunUntil(game, [&] { return finished == 1; });
  EXPECT_TRUE(ranOnWorker);
  EXPECT_TRUE(finishedOnMain);
  // Further frames give a wrongly repeated callback the chance to show up in the count.
  game.RunFrames(3);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(object) << "the job's object goes after the callback";
}

TEST(AsyncActionConcurrency, StopAsksTheRoutineToStopAndTheCallbackNeverRuns) {
  HeadlessGame game;
  std::atomic<bool> returned{false};
  bool finished = false;
  AsyncAction* job = AsyncAction::Start(
      [&](std::stop_token stop) {
        // Returns only once asked to stop.
        std::latch stopped(1);
        // The callback runs on the thread that asks for the stop, or at once if the stop was
        // already asked for, so the wait cannot miss it. The latch is declared first because it
        // must outlive the callback that uses it.
        std::stop_callback onStop(stop, [&] { stopped.count_down(); });
        stopped.wait();
        returned = true;
      },
      [&] { finished = true; });
  game.RunFrames(3);
  EXPECT_TRUE(job->IsRunning());
  EXPECT_FALSE(returned);
  job->Stop();
  // The worker ends a little after the routine returns, so wait for the end
  // itself; a stop that never ends the worker runs into the time limit.
  RunUntil(game, [&] { return returned.load() && !job->IsRunning(); });
  game.RunFrames(5);
  EXPECT_FALSE(finished);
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
        // Holds the worker until the scene has been left, so the stop flag is read after the
        // change and not before.
        release.wait();
        stopSeen = stop.stop_requested();
        returned = true;
        returned.notify_all();
      },
      [&] { finished = true; });
  game.RunFrames(2);
  SceneManager::LoadScene("Menu");
  game.RunFrames(1);
  // The component is already gone although its routine is still blocked on the latch: leaving a
  // scene does not wait for the worker.
  EXPECT_TRUE(Object::FindObjectsOfType<AsyncAction>().empty());
  // Must come before the wait below, or the worker and the main thread would block each other for
  // good.
  release.count_down();
  returned.wait(false);
  game.RunFrames(3);
  EXPECT_TRUE(stopSeen);
  EXPECT_FALSE(finished);
}

TEST(AsyncActionConcurrency, FailingRoutineIsLoggedAndNeverCompletes) {
  HeadlessGame game;
  LogCapture capture;
  bool finished = false;
  AsyncAction* job = AsyncAction::Start([] { throw std::runtime_error("no board"); }, [&] { finished = true; });
  // Waits for the worker to end, not for the callback, which never comes after an exception.
  RunUntil(game, [&] { return !job->IsRunning(); });
  game.RunFrames(3);
  EXPECT_FALSE(finished);
  // A failed job has stopped running just like a finished one, so IsDone is what tells the two
  // apart.
  EXPECT_FALSE(job->mTaskInfo->IsDone());
  EXPECT_EQ(capture.Count("AsyncAction routine failed: no board"), 1u);
  EXPECT_EQ(Object::FindObjectsOfType<AsyncAction>().size(), 1u) << "the object stays until destroyed";
}

TEST(AsyncActionConcurrency, ManyJobsEachFinishOnce) {
  HeadlessGame game;
  std::atomic<int> work{0};
  int finished = 0;
  // Many workers may add to work at the same moment, hence the atomic, while finished is only
  // touched by callbacks on the main thread.
  for (int i = 0; i < 32; ++i) {
    AsyncAction::Start([&] { work += 1; }, [&] { ++finished; });
  }
  RunUntil(game, [&] { return finished == 32; });
  EXPECT_EQ(work.load(), 32);
  game.RunFrames(2);
  EXPECT_TRUE(Object::FindObjectsOfType<AsyncAction>().empty());
}

}  // namespace
