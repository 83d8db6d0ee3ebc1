#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

// The rate prompt's panel: drops into place whenever it is shown and rises
// away when closed.
class RatePanel : public Engine::Component {
 public:
  static constexpr float kShowTime = 0.25f;

  // Rises 10 units above its rest position in animTime; nothing before the
  // rest position was taken.
  void PlayCloseAnimation(float animTime);

  // Where the panel rests (its world position when first shown).
  Engine::Vector3 mInitPos;

 protected:
  void OnShown() override;

 private:
  void PlayShowAnimation();

  bool mPositionTaken = false;
};
