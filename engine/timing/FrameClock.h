#pragma once

#include <cstdint>

namespace Engine {

// Where the frame loop is; routines and tweens use it to decide which frame
// they wake in.
enum class FramePhase { Idle, Input, Starts, Update, Routines, Tweens, AfterUpdate, Draw, EndOfFrame, Destroys, SceneLoad };

// Game time is a sum of float steps: a wait of 0.5 s at 60 Hz lands a hair
// short of 0.5 after 30 frames. Waits and tweens count as over when they are
// this close to their end, so they end on the frame the arithmetic promises.
constexpr double kTimeTolerance = 1e-6;

// The time of the running frame, as the frame loop publishes it.
struct FrameClock {
  // Game time at this frame: the sum of every frame's step so far.
  double gameTime = 0;
  // The step of this frame in seconds.
  float deltaTime = 0;
  // The fixed simulation step, counted once per frame by whatever uses it.
  float fixedDeltaTime = 0.02f;
  // 1 during the first frame, 0 before it.
  int64_t frameCount = 0;
  FramePhase phase = FramePhase::Idle;
};

}  // namespace Engine
