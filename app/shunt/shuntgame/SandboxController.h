#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Subscription.h"

namespace Engine {
class AudioSource;
class Button;
class ScrollRect;
class Slider;
class Text;
class Toggle;
}  // namespace Engine

// Wires the sandbox's widgets: the button plays the click sound and counts,
// the slider sets the music volume, the toggle mutes the music, and the
// scroll view reports its position.
class SandboxController : public Engine::Component {
 public:
  Engine::Button* m_SoundButton = nullptr;
  Engine::Slider* m_VolumeSlider = nullptr;
  Engine::Toggle* m_MusicToggle = nullptr;
  Engine::ScrollRect* m_ScrollView = nullptr;
  Engine::Text* m_StatusText = nullptr;
  Engine::AudioSource* m_ClickSound = nullptr;
  Engine::AudioSource* m_Music = nullptr;

  int GetClickCount() const { return mClicks; }

 protected:
  void OnCreated() override;

 private:
  void ShowStatus();

  std::vector<Engine::Subscription> mSubscriptions;
  int mClicks = 0;
  float mScroll = 0;
};
