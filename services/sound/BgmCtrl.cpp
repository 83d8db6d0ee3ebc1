/*
 * Drives one audio source: SwitchBgmByIndex starts a routine that lowers the volume frame by frame
 * to zero, and PlayAt then sets the next clip at the stored volume.
 */
#include "services/sound/BgmCtrl.h"

#include "data/preferences/CryptoPrefs.h"
#include "data/preferences/PrefsKeys.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/timing/Wait.h"

BgmCtrl* BgmCtrl::instance = nullptr;

void BgmCtrl::OnCreated() { instance = this; }

void BgmCtrl::OnDestroyed() {
  if (instance == this) instance = nullptr;
}

void BgmCtrl::OnStart() {
  audioSrc = GetComponent<Engine::AudioSource>();
  bgmIndex = EBgmIndex::MENU;
  // PlayAt falls back to volume 0 when none is stored, so without this the first tune would be
  // silent. It runs on every start until the flag is set.
  if (!CryptoPrefs::GetBool(PrefsKeys::kNotFirstLogin, false)) CryptoPrefs::SetFloat(PrefsKeys::kAudioVol, 1);
  PlayAt(bgmIndex);
}

void BgmCtrl::PlayAt(EBgmIndex index) {
  const auto at = static_cast<size_t>(index);
  if (!audioSrc || at >= bgmList.size()) return;
  audioSrc->SetVolume(CryptoPrefs::GetFloat(PrefsKeys::kAudioVol, 0));
  audioSrc->mClip = bgmList[at];
  audioSrc->Play();
}

void BgmCtrl::SwitchBgmByIndex(EBgmIndex index) { StartRoutine(SwitchTo(index)); }

Engine::Routine BgmCtrl::SwitchTo(EBgmIndex index) {
  while (audioSrc && audioSrc->GetVolume() > 0) {
    audioSrc->SetVolume(audioSrc->GetVolume() - fadeSpeed * Engine::Time::DeltaTime());
    co_await Engine::WaitForNextFrame();
  }
  PlayAt(index);
}
