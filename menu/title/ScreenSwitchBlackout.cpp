/*
 * Runs one timed screen fade at a time around an action. Show starts Run and keeps its handle in
 * mShowProcess, which IsRunning tests to turn away a second request; Run clears the handle at its
 * end, Stop clears it early. Since the component outlives scenes, each scene load moves it in
 * front of the current main camera through ResetPosition.
 */
#include "menu/title/ScreenSwitchBlackout.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/timing/Wait.h"
#include "engine/graphics/Camera.h"
#include "engine/ui/Image.h"
#include "services/sound/SoundMgr.h"

using Engine::Color;
using Engine::Vector3;

namespace {
const Color kMaskColor{20 / 255.0f, 35 / 255.0f, 105 / 255.0f, 0};
}

ScreenSwitchBlackout* ScreenSwitchBlackout::mInstance = nullptr;

void ScreenSwitchBlackout::OnCreated() { mInstance = this; }

void ScreenSwitchBlackout::OnDestroyed() {
  if (mInstance == this) mInstance = nullptr;
}

void ScreenSwitchBlackout::OnStart() {
  mSceneLoaded = Engine::SceneManager::Current().SceneLoaded().Connect([this](const std::string&) { ResetPosition(); });
  if (m_BlackMask) m_BlackMask->mColor = Color{1, 1, 1, 0};
  ResetPosition();
}

float ScreenSwitchBlackout::FadeTime(float time) { return std::min(0.4f, time / 3); }

// Fade-in, dark and fade-out add up to `time`: 3 s is 0.4 + 2.2 + 0.4, and 0.6 s is three times
// 0.2.
float ScreenSwitchBlackout::DarkTime(float time) { return time - 2 * FadeTime(time); }

void ScreenSwitchBlackout::ResetPosition() {
  if (Engine::Camera* camera = Engine::Camera::Main()) {
    GetObject()->SetPosition(camera->GetObject()->GetPosition() + Vector3{0, 0, 4});
  }
  if (mEffectObj) mEffectObj->SetPosition(GetObject()->GetPosition() + Vector3{0, 0, -1});
}

bool ScreenSwitchBlackout::IsRunning() { return mInstance && mInstance->IsRoutineRunning(mInstance->mShowProcess); }

void ScreenSwitchBlackout::Show(float time, std::function<void()> actionWhenFinished) {
  // A refused request is not queued; its action is dropped with it.
  if (!mInstance || IsRunning()) return;
  mInstance->mShowProcess = mInstance->StartRoutine(
      [time, action = std::move(actionWhenFinished)]() { return mInstance->Run(time, action); });
}

// Stopping before the dark phase ends means that the action does not run.
void ScreenSwitchBlackout::Stop() {
  if (!mInstance) return;
  mInstance->StopRoutine(mInstance->mShowProcess);
  mInstance->mShowProcess = {};
  if (mInstance->m_BlackMask) mInstance->m_BlackMask->mColor.a = 0;
  if (mInstance->mEffectObj) Engine::Object::Destroy(mInstance->mEffectObj.Get());
  mInstance->mEffectObj = {};
}

Engine::Routine ScreenSwitchBlackout::Run(float time, std::function<void()> action) {
  if (!m_SoundEffectRefName.empty()) SoundMgr::PlaySoundEffect(m_SoundEffectRefName, 0.5f);
  const float fade = FadeTime(time), dark = DarkTime(time), speed = 1.0f / fade;
  Color color = kMaskColor;
  float elapsed = 0;
  while (elapsed < time) {
    const float dt = Engine::Time::DeltaTime();
    if (elapsed < fade) {
      color.a = std::min(1.0f, color.a + speed * dt);
    } else if (elapsed >= fade + dark) {
      color.a = std::max(0.0f, color.a - speed * dt);
    }
    if (m_BlackMask) m_BlackMask->mColor = color;
    if (!m_EffectPrefab.empty() && elapsed <= m_EffectDelayTime && m_EffectDelayTime < elapsed + dt) {
      if (Engine::Object* effect = Engine::Object::Instantiate(m_EffectPrefab)) {
        effect->SetPosition(GetObject()->GetPosition() + Vector3{0, 0, -2});
        effect->KeepAlive();
        mEffectObj = effect->GetRef();
        const float lifetime = m_EffectTime;
        StartRoutine([effect = mEffectObj, lifetime]() -> Engine::Routine {
          co_await Engine::WaitForSeconds(lifetime);
          // Stop may have destroyed the effect before its lifetime is up.
          if (effect) Engine::Object::Destroy(effect.Get());
        });
      }
    }
    // Fires in the one frame whose step crosses the end of the dark phase. Testing the interval
    // catches that moment at any frame length: with the end at 0.8, a step from 0.79 to 0.81 runs
    // the action.
    if (elapsed <= fade + dark && fade + dark < elapsed + dt && action) action();
    elapsed += dt;
    co_await Engine::WaitForNextFrame();
  }
  // Frame steps seldom add up to exactly `time`, so the mask is cleared outright.
  if (m_BlackMask) m_BlackMask->mColor.a = 0;
  mShowProcess = {};
}
