#include <gtest/gtest.h>

#include "harness/InputScript.h"
#include "harness/ScriptBackend.h"
#include "harness/ScriptRunner.h"
#include "engine/core/World.h"
#include "engine/headless/HeadlessBackend.h"

namespace {

// A browser shows the frames of a script one callback at a time, so each
// Step must run exactly one frame, and the whole must run the frames Run does.
TEST(ScriptRunnerStep, EachStepRunsOneFrameAndTheWholeRunsAsManyAsRun) {
  const std::string text = "frames 3\nclick 10 10\nwait 0.1\nkey z ctrl\nexpect-state none-here\nframes 5\n";
  std::string error;
  const auto script = InputScript::Parse("steps.txt", text, &error);
  ASSERT_TRUE(script) << error;

  Engine::HeadlessBackend inner;
  ScriptBackend backend(inner);
  Engine::World world(backend);
  ScriptRunner stepped(world, backend, nullptr);
  stepped.Begin(*script);
  long long steps = 0;
  while (stepped.Step()) {
    ++steps;
    EXPECT_EQ(world.Clock().frameCount, steps);
  }
  // frames 3, a click (down, up), wait 0.1 s (six 60 Hz frames), a key with
  // a modifier (down, up); the state line stops the run before frames 5.
  EXPECT_EQ(steps, 3 + 2 + 6 + 2);
  EXPECT_EQ(stepped.Status(), ScriptRunner::EStatus::NotCarriedOut);
  EXPECT_EQ(stepped.Message(), "steps.txt:5: expected the state none-here, but it is none");

  Engine::HeadlessBackend otherInner;
  ScriptBackend otherBackend(otherInner);
  Engine::World other(otherBackend);
  ScriptRunner whole(other, otherBackend, nullptr);
  std::string message;
  EXPECT_EQ(whole.Run(*script, &message), ScriptRunner::EStatus::NotCarriedOut);
  EXPECT_EQ(message, stepped.Message());
  EXPECT_EQ(other.Clock().frameCount, steps);
}

}  // namespace
