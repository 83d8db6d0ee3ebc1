/*
 * Checks when a ScriptSession waits between frames, by running real sessions on a backend that
 * counts the waits instead of sleeping. RunSession wires backend, world, runner and session
 * together and hands the session's three steps to FrameLoop. One run is ended by the window, one
 * by a frame count and one by its script.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "engine/core/FrameLoop.h"
#include "engine/core/World.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/log/LogCapture.h"
#include "harness/InputScript.h"
#include "harness/ScriptBackend.h"
#include "harness/ScriptRunner.h"
#include "harness/ScriptSession.h"

namespace {

// Counts the waits between frames and closes its "window" after five frames.
class PacedBackend : public Engine::HeadlessBackend {
 public:
  int waits = 0;
  void AwaitNextFrame() override { ++waits; }
  // The base class presents first, so the drawn count is read after this frame. The fifth frame
  // asks to quit, which is what ends a run with neither a script nor a frame count.
  void Present(Engine::World& world) override {
    HeadlessBackend::Present(world);
    if (GetDrawnFrames() == 5) RequestQuit();
  }
};

int RunSession(PacedBackend& inner, const ScriptSession::Options& options) {
  ScriptBackend backend(inner);
  Engine::World world(backend);
  ScriptRunner runner(world, backend, nullptr);
  Engine::LogCapture log;
  std::ostringstream err;
  ScriptSession session(world, runner, options, log, [](auto&&...) { return true; }, err);
  return Engine::FrameLoop::Run([&] { return session.Frame(); }, [&] { return session.Finish(); },
                                [&] { session.AwaitNextFrame(); });
}

// A window's own loop is paced between its frames (or it spins a core);
// scripted and counted runs go as fast as they can.
TEST(ScriptSessionPacing, TheWindowsOwnLoopWaitsBetweenFramesAndScriptedRunsDoNot) {
  PacedBackend endless;
  EXPECT_EQ(RunSession(endless, {"shunt", nullptr, std::nullopt, std::nullopt, std::nullopt, true}), 0);
  EXPECT_EQ(endless.waits, 5) << "after every frame until the window closed";

  PacedBackend counted;
  // Three frames stay below the five at which the window closes, so it is the count that ends this
  // run.
  RunSession(counted, {"shunt", nullptr, 3, std::nullopt, std::nullopt, true});
  EXPECT_EQ(counted.waits, 0);
  EXPECT_EQ(counted.GetDrawnFrames(), 3);

  std::string error;
  const auto script = InputScript::Parse("s.txt", "frames 10\n", &error);
  ASSERT_TRUE(script) << error;
  PacedBackend scripted;
  // Options holds a pointer to the script, so the parsed script has to outlive the run.
  ScriptSession::Options options{"shunt", &*script, std::nullopt, std::nullopt, std::nullopt, true};
  RunSession(scripted, options);
  EXPECT_EQ(scripted.waits, 0);
}

}  // namespace
