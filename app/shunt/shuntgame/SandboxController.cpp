/*
 * Connects the sandbox's widgets to its two sounds and keeps one status line current. Each handler
 * applies its change, then ShowStatus rebuilds the whole line from the widgets' values, the click
 * count and the last scroll position. OnCreated tests each widget pointer once, so a widget
 * assigned after it has run stays unconnected.
 */
#include "app/shunt/shuntgame/SandboxController.h"

#include <cmath>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

void SandboxController::OnCreated() {
  if (m_SoundButton) {
    mSubscriptions.push_back(m_SoundButton->onClick.Connect([this] {
      ++mClicks;
      if (m_ClickSound) m_ClickSound->Play();
      ShowStatus();
    }));
  }
  if (m_VolumeSlider) {
    mSubscriptions.push_back(m_VolumeSlider->onValueChanged.Connect([this](float value) {
      if (m_Music) m_Music->SetVolume(value);
      ShowStatus();
    }));
  }
  if (m_MusicToggle) {
    mSubscriptions.push_back(m_MusicToggle->onValueChanged.Connect([this](bool on) {
      if (m_Music) m_Music->SetMute(!on);
      ShowStatus();
    }));
  }
  if (m_ScrollView) {
    mSubscriptions.push_back(m_ScrollView->onValueChanged.Connect([this](Engine::Vector2 position) {
      mScroll = position.x;
      ShowStatus();
    }));
  }
  ShowStatus();
}

// Volume and scroll are fractions shown as rounded percentages, so 0.5 reads 50%. Without a slider
// the volume reads 0%, and without a toggle the music reads off.
void SandboxController::ShowStatus() {
  if (!m_StatusText) return;
  const int volume = m_VolumeSlider ? static_cast<int>(std::lround(m_VolumeSlider->GetValue() * 100)) : 0;
  const bool music = m_MusicToggle && m_MusicToggle->IsOn();
  m_StatusText->mText = "Clicks <color=#ffc82e>" + std::to_string(mClicks) + "</color>   Volume " +
                        std::to_string(volume) + "%   Music " + (music ? "on" : "off") + "   Scroll " +
                        std::to_string(static_cast<int>(std::lround(mScroll * 100))) + "%";
}
