/*
 * Connects to the button's click at start; each click plays the named effect at volume 1, or none
 * if the name is empty, then gives touch feedback.
 */
#include "services/sound/PlayButtonClickSound.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "services/helpers/PluginUtil.h"
#include "services/sound/SoundMgr.h"

void PlayButtonClickSound::OnStart() {
  if (auto* button = GetComponent<Engine::Button>()) mClick = button->onClick.Connect([this] { OnClick(); });
}

void PlayButtonClickSound::OnClick() {
  if (!m_SoundName.empty()) SoundMgr::PlaySoundEffect(m_SoundName, 1);
  PluginUtil::TouchFeedBack();
}
