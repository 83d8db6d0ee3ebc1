/*
 * Checks coroutines run by a component: when each kind of wait resumes, what stops a routine, and
 * that its memory is released. A Runner notes its frame hooks and its routine steps in one
 * journal, so the tests can see where in the frame a step runs. A routine runs up to its first
 * wait inside StartRoutine; the frames of the game carry it on from there.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/timing/Wait.h"
#include "engine/headless/HeadlessGame.h"
#include "engine/log/LogCapture.h"

using namespace Engine;

namespace {

using Journal = std::vector<std::string>;

std::string At(const std::string& what) { return what + "@" + std::to_string(Time::FrameCount()); }

// Notes the frame (and whether it is the end of it) at which each step runs.
struct Runner : Component {
  // Must be set before the first frame, because the hooks below use it without a check.
  Journal* journal = nullptr;
  void OnUpdate() override { journal->push_back(At("update")); }
  void OnAfterUpdate() override { journal->push_back(At("after")); }
  void OnAfterRender() override { journal->push_back(At("render")); }

  Routine WaitSeconds(double seconds) {
    journal->push_back(At("begin"));
    co_await WaitForSeconds(seconds);
    journal->push_back(At("woke"));
  }
  Routine Steps() {
    journal->push_back(At("begin"));
    co_await WaitForNextFrame();
    journal->push_back(At("next"));
    co_await WaitForEndOfFrame();
    journal->push_back(At("end"));
    co_await WaitForEndOfFrame();
    journal->push_back(At("end"));
  }
  Routine Nested() {
    journal->push_back(At("outer"));
    // Awaiting another routine runs it to its end before this one goes on. Two sixtieths of a
    // second are two frames.
    co_await WaitSeconds(2.0 / 60.0);
    journal->push_back(At("outer again"));
  }
};

// Counts destroyed locals, to see that stopped routines release their frames.
struct Tracker {
  explicit Tracker(int* counter) : mCounter(counter) {}
  // Runs when the coroutine frame holding the tracker is destroyed, even if the routine never
  // reached its end.
  ~Tracker() { ++*mCounter; }
  int* mCounter;
};

class RoutineTest : public ::testing::Test {
 protected:
  Runner* MakeRunner() {
    Runner* runner = Object::Create("Runner")->AddComponent<Runner>();
    runner->journal = &journal;
    return runner;
  }
  // Leaves out the per-frame hook entries, so that just the routine steps remain to be compared.
  std::vector<std::string> Woke() const {
    std::vector<std::string> woke;
    for (const auto& entry : journal) {
      if (entry.rfind("update", 0) != 0 && entry.rfind("after", 0) != 0 && entry.rfind("render", 0) != 0) {
        woke.push_back(entry);
      }
    }
    return woke;
  }

  // Before the game: the world's end runs hooks that write to it.
  Journal journal;
  HeadlessGame game;
};

TEST_F(RoutineTest, WaitForSecondsWakesOnTheFirstFrameAtWhichTheTimeHasPassed) {
  struct Case {
    float step;
    double wait;
    int startFrame;
    int wakeFrame;
  };
  // Waits of a whole number of steps also check that rounding in the float step costs no extra
  // frame: 0.2 s at 0.02 s is 10 steps, so 2 becomes 12.
  const Case cases[] = {
      {1.0f / 60, 0.5, 0, 30},    // from the builder: 30 steps of 1/60 s
      {1.0f / 60, 0.5, 5, 35},    // from frame 5
      {1.0f / 60, 0.51, 5, 36},   // 30.6 steps round up
      {1.0f / 30, 0.1, 1, 4},     // 3 steps of 1/30 s
      {0.02f, 0.2, 2, 12},
      {1.0f / 60, 0, 3, 4},       // no time still waits for the next frame
  };
  for (const Case& c : cases) {
    Journal localJournal;
    HeadlessGame local(c.step);
    Runner* runner = Object::Create("Runner")->AddComponent<Runner>();
    runner->journal = &localJournal;
    local.RunFrames(c.startFrame);
    runner->StartRoutine(runner->WaitSeconds(c.wait));
    // Runs two frames past the expected one, so a late wake shows up as a missing entry and not as
    // a test that ended too soon.
    local.RunFrames(c.wakeFrame + 2 - c.startFrame);
    std::string woke = "woke@" + std::to_string(c.wakeFrame);
    EXPECT_EQ(std::count(localJournal.begin(), localJournal.end(), woke), 1)
        << "step " << c.step << " wait " << c.wait << " from frame " << c.startFrame;
  }
}

TEST_F(RoutineTest, NextFrameAndEndOfFrameWakeInTheirPlaceOfTheLoopAroundTheDraw) {
  Runner* runner = MakeRunner();
  game.RunFrames(1);
  // Drops the hook entries of frame 1, leaving the routine's own steps to open the list.
  journal.clear();
  runner->StartRoutine(runner->Steps());
  game.RunFrames(3);
  // "begin@1" comes from StartRoutine itself. The next-frame wait resumes between update and
  // after-update, the end-of-frame wait after the render. A second end-of-frame wait made at the
  // end of frame 2 is met in frame 3, not at once.
  Journal expected{"begin@1",  "update@2", "next@2",   "after@2",  "render@2", "end@2", "update@3",
                   "after@3",  "render@3", "end@3",    "update@4", "after@4",  "render@4"};
  EXPECT_EQ(journal, expected);
}

TEST_F(RoutineTest, WaitUntilGoesOnAtOnceOrInTheFirstFrameItHolds) {
  Runner* runner = MakeRunner();
  bool ready = true;
  int stage = 0;
  runner->StartRoutine([&]() -> Routine {
    // The condition already holds, so the routine passes straight through and stage is 1 before a
    // frame has run.
    co_await WaitUntil([&] { return ready; });
    stage = 1;
    ready = false;
    co_await WaitUntil([&] { return ready; });
    stage = 2;
  });
  EXPECT_EQ(stage, 1);
  game.RunFrames(3);
  EXPECT_EQ(stage, 1);
  ready = true;
  game.RunFrames(1);
  EXPECT_EQ(stage, 2);
}

TEST_F(RoutineTest, AwaitedRoutineRunsAsAStep) {
  Runner* runner = MakeRunner();
  runner->StartRoutine(runner->Nested());
  game.RunFrames(3);
  // The outer routine resumes in the same frame in which the inner one ends; the handover costs no
  // extra frame.
  EXPECT_EQ(Woke(), (Journal{"outer@0", "begin@0", "woke@2", "outer again@2"}));
}

TEST_F(RoutineTest, HidingOrDestroyingTheObjectStopsItsRoutinesAndFreesTheirFrames) {
  int freed = 0;
  Runner* runner = MakeRunner();
  auto forever = [&freed]() -> Routine {
    Tracker tracker(&freed);
    for (;;) co_await WaitForNextFrame();
  };
  RoutineHandle first = runner->StartRoutine(forever);
  game.RunFrames(2);
  EXPECT_TRUE(runner->IsRoutineRunning(first));
  runner->SetEnabled(false);
  EXPECT_TRUE(runner->IsRoutineRunning(first)) << "disabling the component alone leaves its routines";
  runner->GetObject()->Hide();
  EXPECT_FALSE(runner->IsRoutineRunning(first));
  // Hiding releases the coroutine frame at once, without waiting for the end of the game's frame.
  EXPECT_EQ(freed, 1);
  runner->GetObject()->Show();
  runner->SetEnabled(true);
  runner->StartRoutine(forever);
  Object::Destroy(runner->GetObject());
  game.RunFrames(1);
  // The second run is released by the destruction at the end of the frame: 1 + 1 = 2.
  EXPECT_EQ(freed, 2);
}

TEST_F(RoutineTest, StartingOnAHiddenObjectIsRefused) {
  Runner* runner = MakeRunner();
  runner->GetObject()->Hide();
  LogCapture capture;
  EXPECT_FALSE(runner->StartRoutine(runner->Steps()));
  // Calling Steps() does not run its body by itself, so a refused routine never writes its
  // "begin".
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(capture.Count("Routine couldn't be started because the object 'Runner' is hidden"), 1u);
}

TEST_F(RoutineTest, StopOneStopAllAndStopFromInside) {
  Runner* runner = MakeRunner();
  int ticks[3] = {};
  auto counter = [&](int index) {
    // The index is captured by value, since the parameter is gone when the routine runs on.
    return [&ticks, index]() -> Routine {
      for (;;) {
        ++ticks[index];
        co_await WaitForNextFrame();
      }
    };
  };
  RoutineHandle a = runner->StartRoutine(counter(0));
  runner->StartRoutine(counter(1));
  runner->StartRoutine([&]() -> Routine {
    ++ticks[2];
    co_await WaitForNextFrame();
    // Stopping from inside does not cut the running step short; the routine is dropped at its next
    // wait, so the third increment is never reached.
    runner->StopAllRoutines();
    ++ticks[2];  // runs on to its next wait, then goes
    co_await WaitForNextFrame();
    ++ticks[2];
  });
  // The first step already ran inside StartRoutine, so this counter stays at 1.
  runner->StopRoutine(a);
  game.RunFrames(3);
  EXPECT_EQ(ticks[0], 1);
  EXPECT_EQ(ticks[1], 2) << "stopped in frame 1 by the third routine, after its own step";
  EXPECT_EQ(ticks[2], 2);
}

TEST_F(RoutineTest, FailingRoutineIsLoggedAndEnds) {
  Runner* runner = MakeRunner();
  LogCapture capture;
  RoutineHandle handle = runner->StartRoutine([]() -> Routine {
    // The wait moves the throw into a frame of the game, so the error has to be caught there and
    // not in StartRoutine.
    co_await WaitForNextFrame();
    throw std::runtime_error("boom");
  });
  game.RunFrames(2);
  EXPECT_FALSE(runner->IsRoutineRunning(handle));
  EXPECT_EQ(capture.Texts(), (std::vector<std::string>{"Routine failed: boom"}));
}

TEST_F(RoutineTest, LambdaCapturesLiveAsLongAsTheRoutine) {
  Runner* runner = MakeRunner();
  auto text = std::make_shared<std::string>("kept");
  std::string seen;
  runner->StartRoutine([text, &seen]() -> Routine {
    co_await WaitForSeconds(0.1);
    seen = *text;
  });
  // Gives up the test's own share. The coroutine reads `text` through the lambda object, a
  // temporary that ended with the statement above, so a copy of the lambda has to be kept with the
  // routine.
  text.reset();
  game.RunFrames(10);
  EXPECT_EQ(seen, "kept");
}

}  // namespace
