#pragma once

#include "engine/core/Vector3.h"

namespace Engine {

class Input;
class World;

// What the frame loop needs from a platform: time, input, a screen, drawing.
// The SDL backend shows a window; the headless one steps time by a fixed
// amount and replays scripted input.
class Backend {
 public:
  virtual ~Backend() = default;

  // The step of the frame about to run, in seconds.
  virtual float NextFrameStep() = 0;
  // Called at the start of every frame after Input::BeginFrame.
  virtual void PollInput(Input& input) = 0;
  // Pixels.
  virtual Vector2 GetScreenSize() const = 0;
  // Draws the scene; OnAfterRender hooks run between DrawScene and Present.
  virtual void DrawScene(World& world) = 0;
  virtual void Present(World& world) = 0;
  // The user closed the window, or the like.
  virtual bool IsQuitRequested() const = 0;
  // The program asked before closing and the user chose to stay: the close
  // request is forgotten, and the next close asks again.
  virtual void RefuseQuit() = 0;
  // Between two frames of a desktop loop that runs on its own (never in a
  // browser, whose frame callback paces the frames): a window waits here
  // until the next frame is due.
  virtual void AwaitNextFrame() {}

  // Sees every frame's input right after PollInput, before any component
  // does: an immediate-mode interface drawn over the scene begins its frame
  // there. One at a time; not owned.
  class FrameStartListener {
   public:
    virtual ~FrameStartListener() = default;
    virtual void OnFrameStart(Input& input) = 0;
  };
  void SetFrameStartListener(FrameStartListener* listener) { mFrameStartListener = listener; }
  FrameStartListener* GetFrameStartListener() const { return mFrameStartListener; }

 private:
  FrameStartListener* mFrameStartListener = nullptr;
};

}  // namespace Engine
