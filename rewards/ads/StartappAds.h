#pragma once

#include "engine/core/Component.h"

// The third network: its default banner at the bottom from the start, and
// its default interstitial on request.
class StartappAds : public Engine::Component {
 public:
  void IntAds();

 protected:
  void OnStart() override;
};
