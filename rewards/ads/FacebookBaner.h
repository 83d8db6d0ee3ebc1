#pragma once

#include <string>

#include "engine/core/Component.h"

// The first network's banner: loaded when created, 50 units high, and shown
// at the bottom of the screen once it has loaded; load errors are ignored.
class FacebookBaner : public Engine::Component {
 public:
  std::string placementId;
  bool mLoaded = false;

 protected:
  void OnCreated() override;
  void OnDestroyed() override;
};
