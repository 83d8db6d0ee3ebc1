/*
 * Carries a scripted run through its phases a frame at a time and turns the outcome into an exit
 * status. The constructor picks the first phase from the options, and Frame moves to the next
 * phase when one is used up, until Over. The first failure sets the status and ends the frames;
 * Finish then adds the files asked for and must come after the last Frame.
 */
#include "harness/ScriptSession.h"

#include <utility>

#include "harness/ScriptRunner.h"
#include "engine/core/Backend.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/log/LogCapture.h"

ScriptSession::ScriptSession(Engine::World& world, ScriptRunner& runner, Options options,
                             const Engine::LogCapture& log, ReportWriter writeReport, std::ostream& err)
    : mWorld(world),
      mRunner(runner),
      mOptions(std::move(options)),
      mLog(log),
      mWriteReport(std::move(writeReport)),
      mErr(err) {
  mPhase = mOptions.script ? EPhase::FirstFrame : AfterScript();
}

// A script without a frame count gets one more frame after its last line; the endless loop needs
// both to be absent.
ScriptSession::EPhase ScriptSession::AfterScript() {
  if (mOptions.endless && !mOptions.frames && !mOptions.script) return EPhase::Endless;
  mFramesLeft = mOptions.frames.value_or(1);
  return EPhase::Frames;
}

bool ScriptSession::Frame() {
  // Checked ahead of the phase, so no further frame runs; once Over, a late signal leaves the
  // status alone. SIGTERM, number 15, gives 143.
  if (const int signal = StopSignals::Received(); signal != 0 && mPhase != EPhase::Over) {
    const std::string why = std::string("stopped by ") + StopSignals::Name(signal);
    mErr << mOptions.program << ": " << why << "\n";
    Engine::Log::Error(why);
    mStatus = 128 + signal;
    mPhase = EPhase::Over;
    return false;
  }
  switch (mPhase) {
    case EPhase::FirstFrame:
      // The script starts after the scene's first frame.
      mWorld.Step();
      mRunner.Begin(*mOptions.script);
      mPhase = EPhase::Script;
      return true;
    case EPhase::Script:
      if (mRunner.Step()) return true;
      if (mRunner.Status() != ScriptRunner::EStatus::Done) {
        mErr << mOptions.program << ": " << mRunner.Message() << "\n";
        mStatus = static_cast<int>(mRunner.Status());
        mPhase = EPhase::Over;
        return false;
      }
      mPhase = AfterScript();
      // The runner had no frame left to run, so this call runs one from the new phase, which is
      // Frames as a script is set.
      return Frame();
    case EPhase::Frames:
      if (mFramesLeft <= 0 || mWorld.IsQuitRequested()) break;
      --mFramesLeft;
      mWorld.Step();
      return true;
    case EPhase::Endless:
      if (mWorld.IsQuitRequested()) break;
      mWorld.Step();
      return true;
    case EPhase::Over: break;
  }
  mPhase = EPhase::Over;
  return false;
}

void ScriptSession::AwaitNextFrame() {
  if (mPhase == EPhase::Endless) mWorld.GetBackend().AwaitNextFrame();
}

int ScriptSession::Finish() {
  std::string error;
  if (mOptions.screenshot && !mRunner.SaveScreenshot(*mOptions.screenshot, &error)) {
    mErr << mOptions.program << ": could not write " << *mOptions.screenshot << ": " << error << "\n";
    // An earlier failure keeps its status: a line that could not be carried out still exits with
    // 3.
    if (mStatus == 0) mStatus = 1;
  }
  if (mOptions.report) {
    std::vector<std::string> errors;
    for (const auto& entry : mLog.Entries()) {
      if (entry.level == Engine::LogLevel::Error) errors.push_back(entry.text);
    }
    if (!mWriteReport(*mOptions.report, errors, &error)) {
      mErr << mOptions.program << ": " << error << "\n";
      if (mStatus == 0) mStatus = 1;
    }
  }
  return mStatus;
}

int ScriptSession::Run(Engine::World& world, ScriptRunner& runner, const Options& options,
                       const Engine::LogCapture& log, const ReportWriter& writeReport, std::ostream& err) {
  ScriptSession session(world, runner, options, log, writeReport, err);
  while (session.Frame()) session.AwaitNextFrame();
  return session.Finish();
}
