/*
 * Swings a rectangle around its resting position along a sine wave while playing, and puts it back
 * when stopped.
 */
#include "menu/browser/PingPongAnim.h"

#include <cmath>
#include <numbers>

#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

void PingPongAnim::OnCreated() {
  mRect = GetComponent<Engine::RectTransform>();
  if (mRect) mRest = mRect->mAnchoredPosition;
}

void PingPongAnim::Play() {
  mPlaying = true;
  mPhase = 0;
}

void PingPongAnim::Stop() {
  if (mPlaying && mRect) mRect->mAnchoredPosition = mRest;
  mPlaying = false;
}

void PingPongAnim::OnUpdate() {
  if (!mPlaying || !mRect || mPeriod <= 0) return;
  // The phase is the share of a period gone by, kept below 1. With a period of 2 s, 0.5 s gives
  // 0.25, where the sine is 1 and the offset is the full amplitude.
  mPhase = std::fmod(mPhase + Engine::Time::DeltaTime() / mPeriod, 1.0f);
  const float s = std::sin(mPhase * 2 * std::numbers::pi_v<float>);
  mRect->mAnchoredPosition = {mRest.x + mAmplitude.x * s, mRest.y + mAmplitude.y * s};
}
