#pragma once

#include "engine/core/Component.h"

// Lets a canvas designed for the 2:3 portrait screen fit any screen: wider
// screens keep the reference height on screen, narrower ones the width.
class CanvasAdapter : public Engine::Component {
 public:
  // width / height > 0.6666667.
  static bool IsWiderThanStandard();

 protected:
  void OnStart() override;
};
