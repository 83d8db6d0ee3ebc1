#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Subscription.h"

// Adds a click sound (and the touch-feedback hook) to the button on its
// object.
class PlayButtonClickSound : public Engine::Component {
 public:
  std::string m_SoundName;

 protected:
  void OnStart() override;

 private:
  void OnClick();

  Engine::Subscription mClick;
};
