#pragma once

#include "engine/render/RgbImage.h"

namespace Engine {

// The backend whose frames a screenshot reads: the window, or the headless
// backend's offscreen frame. Capture answers the last presented frame
// (empty when there is none).
class FrameSource {
 public:
  virtual ~FrameSource() = default;
  virtual RgbImage CaptureFrame() = 0;

  // Null until a drawing backend is running.
  static FrameSource* Current();
  static void SetCurrent(FrameSource* source);
};

}  // namespace Engine
