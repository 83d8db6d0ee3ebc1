#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "harness/InputScript.h"
#include "engine/core/Vector3.h"

namespace Engine {
class FrameSource;
class Object;
class VirtualGamepad;
class World;
}  // namespace Engine

class ScriptBackend;

// Carries out an input script on a running game, frame by frame, through the
// same input path a player's hands take. A line becomes a plan of frames,
// each with the input queued before it, when the frames of the line before
// have run: where a line aims (a cell, an object) is read from the game as
// it then is. The frames run one per Step, so a browser can show each one.
class ScriptRunner {
 public:
  enum class EStatus { Done = 0, ScreenshotFailed = 1, NotCarriedOut = 3 };

  ScriptRunner(Engine::World& world, ScriptBackend& backend, Engine::FrameSource* frames);
  ~ScriptRunner();

  // The whole script at once. Stops at the first line that cannot be carried
  // out, with "FILE:LINE: reason" in *message.
  EStatus Run(const InputScript& script, std::string* message);
  // The same a frame at a time: Begin, then Step until it answers false,
  // then Status and Message. The script must outlive the run.
  void Begin(const InputScript& script);
  bool Step();
  EStatus Status() const { return mStatus; }
  const std::string& Message() const { return mMessage; }

  // What `type` lines type into; without it they cannot be carried out.
  void SetTypeText(std::function<void(const std::string&)> typeText) { mTypeText = std::move(typeText); }
  // The logical screen the script's points are given on (the game's by default).
  void SetLogicalSize(Engine::Vector2 size) { mLogicalSize = size; }
  // A point of the script (logical pixels, top-left origin) on the screen.
  Engine::Vector2 ToScreen(double x, double y) const;
  // The board on screen, for the lines that aim at its cells: its size as
  // (rows, columns), none while no board is shown, and a cell's centre on the
  // screen (bottom-left origin). Without it no board is ever on screen.
  struct BoardCells {
    std::function<std::optional<std::pair<int, int>>()> size;
    std::function<Engine::Vector2(int row, int col)> centre;
  };
  void SetBoardCells(BoardCells cells) { mBoardCells = std::move(cells); }
  // The state `expect-state` compares with, empty without one.
  void SetStateName(std::function<std::string()> stateName) { mStateName = std::move(stateName); }
  // Saves the last drawn frame; false with the reason in *error.
  bool SaveScreenshot(const std::string& path, std::string* error) const;

 private:
  // Frames of the plan: the input queued before the first of them, then
  // `count` frames, or frames until the game time reaches `until`.
  // A wait for the game (`pending` set) runs frames until `pending` answers
  // empty; when the game time reaches `until` first, the line `line` fails
  // with what `pending` answers, waited for `seconds`.
  struct PlannedFrames {
    std::vector<std::function<void()>> input;
    long long count = 0;
    double until = -1;
    std::function<std::string()> pending;
    int line = 0;
    double seconds = 0;
  };

  // Plans the command's frames; empty when it can be carried out, else why not.
  std::string Carry(const InputScript::Command& command);
  // Input that reaches the game in the next planned frame.
  void Queue(std::function<void()> input) { mQueued.push_back(std::move(input)); }
  void Frames(long long count);
  void Seconds(double seconds);
  void Drag(Engine::Vector2 from, Engine::Vector2 to, double seconds);
  void Click(Engine::Vector2 at);
  // A `wait-until-…` line.
  void WaitUntil(const InputScript::Command& command);
  const Engine::Object* ShownObjectNamed(const std::string& name) const;
  // A `pad` or `stick` line, on the controller it plugs in at its first use.
  std::string Pad(const InputScript::Command& command);
  // Plans the next line with frames; false at the end or at a line that
  // cannot be carried out.
  bool PlanNextLine();

  Engine::World& mWorld;
  ScriptBackend& mBackend;
  Engine::FrameSource* mFrames;
  bool mScreenshotFailed = false;
  const InputScript* mScript = nullptr;
  size_t mNextLine = 0;
  std::deque<PlannedFrames> mPlan;
  std::vector<std::function<void()>> mQueued;
  EStatus mStatus = EStatus::Done;
  std::string mMessage;
  std::function<void(const std::string&)> mTypeText;
  BoardCells mBoardCells;
  std::function<std::string()> mStateName;
  Engine::Vector2 mLogicalSize{InputScript::kLogicalWidth, InputScript::kLogicalHeight};
  std::unique_ptr<Engine::VirtualGamepad> mGamepad;
};
