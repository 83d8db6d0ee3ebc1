/*
 * Runs the music channel and the effect sources from two lookups, scene name to tunes and effect
 * name to source. Creation loads the two switches, start builds the sources and lookups, and from
 * then on scene loads choose the music while static calls go through the instance. Fades are
 * routines that step the volume of the one channel each frame. The switches mute sources and do
 * not stop them, so a tune runs on silently while music is off.
 */
#include "services/sound/SoundMgr.h"

#include <algorithm>
#include <random>

#include "data/preferences/CryptoPrefs.h"
#include "data/preferences/PrefsKeys.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/timing/Wait.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "services/events/EventMgr.h"

using Engine::AudioClip;
using Engine::AudioSource;
using Engine::Log;

SoundMgr* SoundMgr::mInstance = nullptr;
bool SoundMgr::mMusicOn = true;
bool SoundMgr::mSndEffectOn = true;

int SoundMgr::PriorityNumber(ESoundPriority priority) {
  switch (priority) {
    case ESoundPriority::NotImportant: return 64;
    case ESoundPriority::Normal: return 128;
    case ESoundPriority::Important: return 200;
    case ESoundPriority::MostImportant: return 255;
  }
  return 128;
}

void SoundMgr::OnCreated() {
  mInstance = this;
  // With nothing stored, the default of 1 leaves the switch on.
  mMusicOn = CryptoPrefs::GetInt(PrefsKeys::kMusicOn, 1) > 0;
  mSndEffectOn = CryptoPrefs::GetInt(PrefsKeys::kSndEffectOn, 1) > 0;
}

void SoundMgr::OnDestroyed() {
  if (mInstance == this) mInstance = nullptr;
}

void SoundMgr::OnStart() {
  Engine::Object* bgm = Engine::Object::Create("BgMusic", GetObject());
  bgm->SetLocalPosition(Engine::Vector3::Zero());
  mBgmAudioSource = bgm->AddComponent<AudioSource>();
  mBgmAudioSource->mPlayOnAwake = false;
  mBgmAudioSource->mLoop = true;
  mBgmAudioSource->mPriority = 255;

  for (const SfxConfig& config : m_SfxConfig) {
    Engine::Object* child = Engine::Object::Create("sfx:" + config.m_SfxName, GetObject());
    auto* source = child->AddComponent<AudioSource>();
    source->mClip = config.m_Sfx;
    source->mPlayOnAwake = false;
    source->mLoop = false;
    source->mPriority = PriorityNumber(config.m_Priority);
    mSfxAudioSources.push_back(source);
    // On a duplicate name emplace keeps the first entry, so the name plays the first source. The
    // second source still exists and is muted with the others.
    if (!mSfxDic.emplace(config.m_SfxName, source).second) {
      Log::Error("SoundMgr:sfx name already exist:" + config.m_SfxName);
    }
  }
  // The list is made at the first mention of a scene, so several entries with one scene name
  // gather in a single list to pick from.
  for (const BgmConfig& config : m_BgmConfig) mBgmDic[config.m_SceneName].push_back(config.m_Music);

  mSceneLoaded = GetObject()->GetWorld().Scenes().SceneLoaded().Connect(
      [this](const std::string& scene) { OnSceneLoaded(scene); });
  // The loaded values go through the setters only now that the sources exist, so the new sources
  // take their mute state and listeners are told.
  SetMusic(mMusicOn);
  SetSndEffect(mSndEffectOn);
}

void SoundMgr::OnSceneLoaded(const std::string& scene) {
  // A scene with no entry keeps the current tune and logs no error.
  if (mBgmDic.contains(scene)) PlayMusic(scene, true);
}

void SoundMgr::PlaySoundEffect(const std::string& sfxName, float volume) {
  if (!mInstance) return;
  auto it = mInstance->mSfxDic.find(sfxName);
  if (it == mInstance->mSfxDic.end()) {
    Log::Error("SoundMgr:No sfx named:" + sfxName);
    return;
  }
  it->second->SetVolume(volume);
  it->second->Play();
}

void SoundMgr::PlayMusic(const std::string& sceneName, bool crossFade) {
  Log::Info("PlayMusic");
  if (!mInstance) return;
  auto it = mInstance->mBgmDic.find(sceneName);
  if (it == mInstance->mBgmDic.end()) {
    Log::Error("SoundMgr.Play:SceneName Not found :" + sceneName);
    return;
  }
  const auto& tunes = it->second;
  if (tunes.empty()) {
    Log::Error("SoundMgr.Play:No music for scene :" + sceneName);
    return;
  }
  static std::mt19937 random{std::random_device{}()};
  // Both bounds are inclusive, so three tunes give 0 to 2. The empty list must return before this,
  // or size() - 1 would wrap around.
  std::uniform_int_distribution<size_t> pick(0, tunes.size() - 1);
  PlayMusic(tunes[pick(random)], crossFade);
}

void SoundMgr::PlayMusic(const std::shared_ptr<AudioClip>& clip, bool crossFade) {
  if (!mInstance || !mInstance->mBgmAudioSource || !clip) return;
  AudioSource* channel = mInstance->mBgmAudioSource;
  // A tune already on the channel is not restarted, so it plays on across scenes that share it. A
  // volume under one half, such as FadeOut leaves behind, goes back to full.
  if (channel->mClip == clip) {
    if (!channel->IsPlaying()) channel->Play();
    if (channel->GetVolume() < 0.5f) channel->SetVolume(1);
    return;
  }
  Log::Info("Play Music:" + clip->name);
  if (crossFade) {
    // A fade still running would write the volume in the same frames as the new one.
    mInstance->StopAllRoutines();
    mInstance->StartRoutine(mInstance->CrossFade(clip));
  } else {
    channel->mClip = clip;
    channel->Play();
  }
}

// Down to a tenth of the volume, a tenth of a second of silence, then the
// new tune up to full volume: one volume unit per second, a step per frame.
Engine::Routine SoundMgr::CrossFade(std::shared_ptr<AudioClip> clip) {
  AudioSource* channel = mBgmAudioSource;
  // From volume 1 the fall takes about 0.9 s, the pause 0.1 s and the rise 0.9 s, so about 1.9 s
  // in all.
  float v = channel->GetVolume();
  if (channel->IsPlaying()) {
    while (v > 0.1f) {
      // The loop tests before it steps, so the last step can land below 0.1; the max keeps a long
      // frame from taking it under zero.
      v = std::max(0.0f, v - Engine::Time::DeltaTime());
      channel->SetVolume(v);
      co_await Engine::WaitForNextFrame();
    }
  }
  channel->Stop();
  co_await Engine::WaitForSeconds(0.1);
  // The rise starts from the tenth it is set to, also when nothing was
  // playing before (a fade from a louder stored volume would skip it).
  v = 0.1f;
  channel->SetVolume(v);
  // The clip parameter is taken by value, so the routine has held its own share through the waits
  // above.
  channel->mClip = std::move(clip);
  channel->Play();
  while (v < 1) {
    v = std::min(1.0f, v + Engine::Time::DeltaTime());
    channel->SetVolume(v);
    co_await Engine::WaitForNextFrame();
  }
}

Engine::Routine SoundMgr::FadeOut() {
  AudioSource* channel = mBgmAudioSource;
  float v = channel->GetVolume();
  // Unlike CrossFade this goes all the way to 0 before stopping, which takes about half a second
  // from a volume of 0.5.
  while (v > 0) {
    v = std::max(0.0f, v - Engine::Time::DeltaTime());
    channel->SetVolume(v);
    co_await Engine::WaitForNextFrame();
  }
  channel->Stop();
}

void SoundMgr::StopMusic(bool fadeOut) {
  if (!mInstance || !mInstance->mBgmAudioSource) return;
  if (fadeOut) {
    mInstance->StartRoutine(mInstance->FadeOut());
  } else {
    mInstance->mBgmAudioSource->Stop();
  }
}

void SoundMgr::SetMusic(bool on) {
  if (!mInstance) return;
  // The flag is set before the event is fired, because SoundCtrl reads the flag and ignores the
  // event's argument.
  mMusicOn = on;
  CryptoPrefs::SetInt(PrefsKeys::kMusicOn, on ? 1 : 0);
  EventMgr::FireEvent("OnSndOnOffChanged", std::string());
  if (mInstance->mBgmAudioSource) mInstance->mBgmAudioSource->SetMute(!on);
}

void SoundMgr::SetSndEffect(bool on) {
  if (!mInstance) return;
  mSndEffectOn = on;
  CryptoPrefs::SetInt(PrefsKeys::kSndEffectOn, on ? 1 : 0);
  EventMgr::FireEvent("OnSndOnOffChanged", std::string());
  for (AudioSource* source : mInstance->mSfxAudioSources) source->SetMute(!on);
}
