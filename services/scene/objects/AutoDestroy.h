#pragma once

#include "engine/core/Component.h"

// Destroys its object a while after it starts.
class AutoDestroy : public Engine::Component {
 public:
  float time = 1;

 protected:
  void OnStart() override;

 private:
  Engine::Routine DestroyLater();
};
