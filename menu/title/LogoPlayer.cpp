/*
 * Runs the logo sequence as one frame-by-frame routine on the current player. OnStart makes the
 * logos transparent so that PlayLogos has a fade-in to run, and Play starts that routine through
 * mInstance. Without an instance Play returns at once and finishAction is not called.
 */
#include "menu/title/LogoPlayer.h"

#include <algorithm>

#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/timing/Wait.h"
#include "engine/ui/Graphic.h"

using Engine::Color;

LogoPlayer* LogoPlayer::mInstance = nullptr;

void LogoPlayer::OnCreated() { mInstance = this; }

void LogoPlayer::OnDestroyed() {
  // A newer player may already have taken over mInstance.
  if (mInstance == this) mInstance = nullptr;
}

void LogoPlayer::OnStart() {
  for (Engine::Graphic* logo : m_LogoList) {
    if (logo) logo->mColor = Color{1, 1, 1, 0};
  }
}

// A fifth of the budget, at most 0.5 s: 2 s gives 0.4 s, 4 s gives 0.5 s.
float LogoPlayer::FadeTime(float timeOfEachLogo) { return std::min(0.5f, timeOfEachLogo * 0.2f); }

float LogoPlayer::HoldTime(float timeOfEachLogo) {
  return std::max(5.0f, timeOfEachLogo - FadeTime(timeOfEachLogo) * 0.2f);
}

void LogoPlayer::Play(std::function<void()> finishAction) {
  if (!mInstance) return;
  mInstance->StartRoutine([finishAction = std::move(finishAction)]() { return mInstance->PlayLogos(finishAction); });
}

Engine::Routine LogoPlayer::PlayLogos(std::function<void()> finishAction) {
  const float fade = FadeTime(m_TimeOfEachLogo), speed = 1.0f / fade, hold = HoldTime(m_TimeOfEachLogo);
  for (Engine::Graphic* logo : m_LogoList) {
    if (!logo) continue;
    while (logo->mColor.a < 1) {
      logo->mColor.a = std::min(1.0f, logo->mColor.a + speed * Engine::Time::DeltaTime());
      co_await Engine::WaitForNextFrame();
    }
    // A press, a key or a touch ends the hold once the logo has had its
    // first second; one in that second is not kept.
    double held = 0;
    while (held + kHoldTolerance < hold) {
      co_await Engine::WaitForNextFrame();
      held += Engine::Time::DeltaTime();
      const Engine::Input& input = Engine::Input::Current();
      if (fade + held >= kSkippableAfter && (input.IsPointerDown() || input.IsAnyKeyDown())) break;
    }
    // Skipping ends only the hold; the fade-out still runs in full.
    while (logo->mColor.a > 0) {
      logo->mColor.a = std::max(0.0f, logo->mColor.a - speed * Engine::Time::DeltaTime());
      co_await Engine::WaitForNextFrame();
    }
  }
  // Reached once, after the last logo; an empty list gets here at once.
  if (finishAction) finishAction();
}
