#pragma once

#include "engine/core/Component.h"

// Sends a scene opened directly (without passing "Start", so without the
// long-lived services) back to "Start".
class AutoReturnStartScene : public Engine::Component {
 protected:
  void OnStart() override;
};
