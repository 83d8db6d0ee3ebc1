/*
 * Collects the audio sources of its object once, at start, and mutes or unmutes them from
 * SoundMgr's flag for their kind. The settings are applied once directly, since the event reports
 * just the later changes.
 */
#include "services/sound/SoundCtrl.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "services/events/EventMgr.h"
#include "services/sound/SoundMgr.h"

void SoundCtrl::OnStart() {
  mAudioSrc = GetObject()->GetComponents<Engine::AudioSource>();
  ApplySettings();
  EventMgr::AddEventHandler("OnSndOnOffChanged", EventCallBack(this, &SoundCtrl::OnSndOnOffChanged));
}

void SoundCtrl::OnDestroyed() {
  EventMgr::RemoveEventHandler("OnSndOnOffChanged", EventCallBack(this, &SoundCtrl::OnSndOnOffChanged));
}

void SoundCtrl::OnSndOnOffChanged(const std::any&) { ApplySettings(); }

void SoundCtrl::ApplySettings() {
  const bool on = mSoundType == ESoundType::EST_Music ? SoundMgr::mMusicOn : SoundMgr::mSndEffectOn;
  for (Engine::AudioSource* source : mAudioSrc) source->SetMute(!on);
}

void SoundCtrl::PlayClip(const std::shared_ptr<Engine::AudioClip>& clip, bool) {
  if (mAudioSrc.empty()) return;
  // Steps to the next source and wraps at the end: with three sources and an index of 0, clips go
  // to 1, 2, then 0. A clip still held by the chosen source is replaced.
  curClipIdx = curClipIdx + 1 < static_cast<int>(mAudioSrc.size()) ? curClipIdx + 1 : 0;
  Engine::AudioSource* source = mAudioSrc[static_cast<size_t>(curClipIdx)];
  source->mClip = clip;
  source->mLoop = false;
  source->Play();
}

void SoundCtrl::StopClip(const std::shared_ptr<Engine::AudioClip>& clip) {
  for (Engine::AudioSource* source : mAudioSrc) {
    if (source->mClip == clip) {
      source->Stop();
      return;
    }
  }
}

void SoundCtrl::StopAll() {
  for (Engine::AudioSource* source : mAudioSrc) source->Stop();
}
