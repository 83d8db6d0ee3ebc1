/*
 * Each click flips a flag through SoundMgr first and redraws afterwards, because the picture is
 * chosen from SoundMgr's static flags and no copy is kept here. Without a manager the setters
 * change nothing, so the picture stays too.
 */
#include "services/sound/SoundBtn.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "services/sound/SoundMgr.h"

void SoundBtn::OnStart() {
  mImage = GetComponent<Engine::Image>();
  UpdateImage();
  if (auto* button = GetComponent<Engine::Button>()) mClick = button->onClick.Connect([this] { OnButtonClicked(); });
}

void SoundBtn::UpdateImage() {
  if (!mImage) return;
  const bool on = m_IsMusic ? SoundMgr::mMusicOn : SoundMgr::mSndEffectOn;
  mImage->mSprite = on ? m_ImageSoundOn : m_ImageSoundOff;
  mImage->SetNativeSize();
}

void SoundBtn::OnButtonClicked() {
  if (m_IsMusic) {
    SoundMgr::SetMusic(!SoundMgr::mMusicOn);
  } else {
    SoundMgr::SetSndEffect(!SoundMgr::mSndEffectOn);
  }
  UpdateImage();
}
