/*
 * Checks when and in what order the scheduler runs delayed actions, by letting each action note
 * its name and the frame it ran in. SetUp uses up frame 1 to start the scheduler, so a task with
 * no delay, scheduled by a test, runs in frame 2.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/headless/HeadlessGame.h"
#include "engine/log/LogCapture.h"
#include "services/events/TaskScheduler.h"

using namespace Engine;

namespace {

class TaskSchedulerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Object::Create("GlobalObjs")->AddComponent<TaskScheduler>();
    game.RunFrames(1);  // the scheduler starts
  }
  // The frame numbers at which each named action ran.
  std::vector<std::string> ran;
  HeadlessGame game{0.05f};
  // The frame count is read when the action runs, not when it is scheduled.
  std::function<void()> Note(const std::string& name) {
    return [this, name] { ran.push_back(name + "@" + std::to_string(game.FrameCount())); };
  }
};

TEST_F(TaskSchedulerTest, TasksDueInTheSameFrameRunInScheduleOrder) {
  TaskScheduler::Schedule(Note("second"), 0.1f);
  TaskScheduler::Schedule(Note("first"), 0.09f);
  TaskScheduler::Schedule(Note("now"), 0);
  game.RunFrames(3);
  // At 0.05 s a frame, both 0.1 s and 0.09 s fall due in the second frame. Schedule order then
  // decides, not the shorter delay.
  EXPECT_EQ(ran, (std::vector<std::string>{"now@2", "second@3", "first@3"}));
  EXPECT_TRUE(TaskScheduler::mInstance->mTaskList.empty());
}

TEST_F(TaskSchedulerTest, FixedStepCountsOncePerFrameWhateverTheFrameTime) {
  // One frame now lasts longer than the whole delay, so the task on frame time is due at once,
  // while the fixed one needs 5 × 0.02 s.
  game.Backend().SetStep(0.5f);
  TaskScheduler::Schedule(Note("fixed"), 0.1f, true);  // 0.02 s a frame: the fifth frame
  TaskScheduler::Schedule(Note("frame"), 0.1f);
  game.RunFrames(5);
  EXPECT_EQ(ran, (std::vector<std::string>{"frame@2", "fixed@6"}));
}

TEST_F(TaskSchedulerTest, TasksScheduledByATaskWaitForTheNextFrame) {
  TaskScheduler::Schedule(
      [this] {
        ran.push_back("outer@" + std::to_string(game.FrameCount()));
        // Even with no delay the inner task waits, so a task that schedules itself again cannot
        // keep one frame going forever.
        TaskScheduler::Schedule(Note("inner"), 0);
      },
      0);
  game.RunFrames(2);
  EXPECT_EQ(ran, (std::vector<std::string>{"outer@2", "inner@3"}));
}

TEST_F(TaskSchedulerTest, AFailingActionIsLoggedAndTheOthersRun) {
  LogCapture capture;
  TaskScheduler::Schedule([] { throw std::runtime_error("task broke"); }, 0);
  TaskScheduler::Schedule(Note("after"), 0);
  game.RunFrames(2);
  EXPECT_EQ(ran, (std::vector<std::string>{"after@2"}));
  EXPECT_EQ(capture.Texts(), (std::vector<std::string>{"TaskScheduler task failed: task broke"}));
  EXPECT_TRUE(TaskScheduler::mInstance->mTaskList.empty()) << "the failed task was removed first";
}

TEST_F(TaskSchedulerTest, WithoutASchedulerTheTaskIsDroppedWithAnError) {
  // A frame is run after the destruction before the instance pointer is expected to be null.
  Object::Destroy(TaskScheduler::mInstance->GetObject());
  game.RunFrames(1);
  EXPECT_EQ(TaskScheduler::mInstance, nullptr);
  LogCapture capture;
  TaskScheduler::Schedule(Note("lost"), 0);
  game.RunFrames(2);
  EXPECT_TRUE(ran.empty());
  EXPECT_EQ(capture.Texts(), (std::vector<std::string>{
                                 "TaskScheduler is not initialized: add a TaskScheduler to a global object first"}));
}

}  // namespace
