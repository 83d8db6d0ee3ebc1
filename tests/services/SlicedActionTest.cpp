/*
 * Checks jobs that spread work over frames. SlicedAction::Start takes a step that returns true
 * when the work is done and a callback for the end, and puts the job on an object of the current
 * scene. Frames then run as many steps as fit a time budget. A job that is stopped, throws or
 * loses its scene ends without its callback.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <thread>

#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/headless/HeadlessGame.h"
#include "engine/log/LogCapture.h"
#include "services/events/SlicedAction.h"

using namespace Engine;
using Helper::SlicedAction;

namespace {

TEST(SlicedAction, ShortSlicesShareAFrameAndTheCallbackComesOnceAfterTheLast) {
  HeadlessGame game;
  int slices = 0;
  int finished = 0;
  int slicesAtFinish = 0;
  SlicedAction* job = SlicedAction::Start([&] { return ++slices == 500; },
                                          [&] {
                                            ++finished;
                                            slicesAtFinish = slices;
                                          });
  ASSERT_NE(job, nullptr);
  EXPECT_EQ(job->GetObject()->GetName(), "SlicedAction");
  EXPECT_EQ(slices, 0) << "nothing runs in Start itself";
  // A reference that turns false when the object is destroyed; the raw job pointer could not tell.
  const Ref<Object> object = job->GetObject()->GetRef();
  ASSERT_TRUE(game.RunUntil([&] { return finished == 1; }, 2));
  EXPECT_EQ(slicesAtFinish, 500);
  game.RunFrames(3);
  EXPECT_EQ(slices, 500);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(object) << "the job's object goes after the callback";
}

TEST(SlicedAction, ASliceLongerThanTheFramesShareHandsTheFrameBack) {
  HeadlessGame game;
  int slices = 0;
  bool finished = false;
  SlicedAction::Start(
      [&] {
        // Sleeping past the budget uses up the whole frame with one slice. The third frame runs
        // the last slice and the callback as well.
        std::this_thread::sleep_for(SlicedAction::kFrameBudget + std::chrono::milliseconds(1));
        return ++slices == 3;
      },
      [&] { finished = true; });
  for (int frame = 1; frame <= 3; ++frame) {
    game.RunFrames(1);
    EXPECT_EQ(slices, frame) << "one slice a frame";
  }
  EXPECT_TRUE(finished);
}

TEST(SlicedAction, StoppedDestroyedOrFailedItRunsNoMoreSlicesAndNeverCallsBack) {
  HeadlessGame game;
  game.RegisterScene("Menu", [] {});
  LogCapture capture;
  int stoppedSlices = 0, leftSlices = 0, failedSlices = 0;
  bool finished = false;
  // The count is far beyond what one frame should manage, so the job is still unfinished when it
  // is stopped.
  SlicedAction* stopped = SlicedAction::Start([&] { return ++stoppedSlices == 1000000; }, [&] { finished = true; });
  SlicedAction* failed = SlicedAction::Start(
      [&]() -> bool {
        ++failedSlices;
        throw std::runtime_error("no board");
      },
      [&] { finished = true; });
  game.RunFrames(1);
  ASSERT_GT(stoppedSlices, 0);
  stopped->Stop();
  EXPECT_FALSE(stopped->IsRunning());
  const int atStop = stoppedSlices;
  EXPECT_FALSE(failed->IsRunning());
  // The exception ends its own job and is logged; it does not escape from RunFrames, and the other
  // job still gets its slices.
  EXPECT_EQ(capture.Count("SlicedAction routine failed: no board"), 1u);

  SlicedAction::Start([&] { return ++leftSlices == 1000000; }, [&] { finished = true; });
  SceneManager::LoadScene("Menu");
  // The scene changes at the end of this frame.
  game.RunFrames(1);
  // Above zero because the job still had its share of the frame before the scene changed.
  const int atLeave = leftSlices;
  ASSERT_GT(atLeave, 0);
  EXPECT_TRUE(Object::FindObjectsOfType<SlicedAction>().empty()) << "the scene took every job with it";
  game.RunFrames(3);
  EXPECT_EQ(stoppedSlices, atStop);
  EXPECT_EQ(leftSlices, atLeave);
  EXPECT_EQ(failedSlices, 1);
  EXPECT_FALSE(finished);
}

}  // namespace
