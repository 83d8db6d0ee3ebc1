#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

// A shop variant's panel: drops in from above each time it is shown and
// rises away when the shop closes.
class ShopPanel : public Engine::Component {
 public:
  // The resting position (anchored); zero until known.
  Engine::Vector2 mInitPos;

  void PlayShowAnimation();
  void PlayCloseAnimation(float animTime);

 protected:
  void OnShown() override;

 private:
  bool mInitPosKnown = false;
};
