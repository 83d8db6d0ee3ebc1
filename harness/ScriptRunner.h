#pragma once

#include <functional>
#include <string>

#include "harness/InputScript.h"
#include "engine/core/Vector3.h"

namespace Engine {
class FrameSource;
class World;
}  // namespace Engine

class ScriptBackend;

// Carries out an input script on a running game, frame by frame, through the
// same input path a player's hands take.
class ScriptRunner {
 public:
  enum class EStatus { Done = 0, ScreenshotFailed = 1, NotCarriedOut = 3 };

  ScriptRunner(Engine::World& world, ScriptBackend& backend, Engine::FrameSource* frames)
      : mWorld(world), mBackend(backend), mFrames(frames) {}

  // Stops at the first line that cannot be carried out, with
  // "FILE:LINE: reason" in *message.
  EStatus Run(const InputScript& script, std::string* message);

  // What `type` lines type into; without it they cannot be carried out.
  void SetTypeText(std::function<void(const std::string&)> typeText) { mTypeText = std::move(typeText); }
  // The logical screen the script's points are given on (the game's by default).
  void SetLogicalSize(Engine::Vector2 size) { mLogicalSize = size; }
  // A point of the script (logical pixels, top-left origin) on the screen.
  Engine::Vector2 ToScreen(double x, double y) const;
  // The current state of the scene's state machine, empty without one.
  static std::string CurrentStateName();
  // Saves the last drawn frame; false with the reason in *error.
  bool SaveScreenshot(const std::string& path, std::string* error) const;

 private:
  // Empty when carried out, else why not.
  std::string Carry(const InputScript::Command& command);
  void Frames(long long count);
  void Seconds(double seconds);
  void Drag(Engine::Vector2 from, Engine::Vector2 to, double seconds);

  Engine::World& mWorld;
  ScriptBackend& mBackend;
  Engine::FrameSource* mFrames;
  bool mScreenshotFailed = false;
  std::function<void(const std::string&)> mTypeText;
  Engine::Vector2 mLogicalSize{InputScript::kLogicalWidth, InputScript::kLogicalHeight};
};
