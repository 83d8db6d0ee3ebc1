#pragma once

#include "engine/core/Component.h"

namespace Engine {
class Text;
}

// Blinks an interface text on and off a number of times.
class BlinkUIText : public Engine::Component {
 public:
  // Scene data.
  Engine::Text* text = nullptr;
  int blinkCnt = 0;
  float blinkInterval = 1;

  float timeElapsed = 0;

  void Blink(int count, float interval);

 protected:
  void OnUpdate() override;
};
