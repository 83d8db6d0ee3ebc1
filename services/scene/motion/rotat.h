#pragma once

#include "engine/core/Component.h"

// Keeps its sprite turning clockwise, four degrees a frame.
class rotat : public Engine::Component {
 protected:
  void OnUpdate() override;
};
