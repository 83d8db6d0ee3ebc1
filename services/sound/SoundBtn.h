#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Subscription.h"
#include "engine/render/Sprite.h"

namespace Engine {
class Image;
}

// The on/off button of the music or of the effects: a click flips the
// setting and the picture shows the state.
class SoundBtn : public Engine::Component {
 public:
  std::shared_ptr<Engine::Sprite> m_ImageSoundOn;
  std::shared_ptr<Engine::Sprite> m_ImageSoundOff;
  // Toggles the music; otherwise the effects.
  bool m_IsMusic = false;

  Engine::Image* mImage = nullptr;

  void OnButtonClicked();
  void UpdateImage();

 protected:
  void OnStart() override;

 private:
  Engine::Subscription mClick;
};
