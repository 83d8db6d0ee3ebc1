#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

// How to play: drops in like the pause panel; closing slides it away and
// hides its parent.
class HelpPanel : public Engine::Component {
 public:
  static constexpr float kCloseSeconds = 0.2f;

  Engine::Vector3 mInitPos;

  void OnCloseBtn();

 protected:
  void OnShown() override;
  void OnStart() override;
};
