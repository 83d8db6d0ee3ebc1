#pragma once

#include "engine/core/Component.h"

// Hands memory no longer in use back to the system at a steady pace.
class AutoCollect : public Engine::Component {
 public:
  float interval = 1;
  int Collections() const { return mCollections; }

 protected:
  void OnUpdate() override;

 private:
  float mTimer = 0;
  int mCollections = 0;
};
