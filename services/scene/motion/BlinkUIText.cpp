/*
 * Flips the text's enabled state each time the summed frame time reaches the interval, and counts
 * a blink when the text comes back on.
 */
#include "services/scene/motion/BlinkUIText.h"

#include "engine/core/Time.h"
#include "engine/ui/Text.h"

void BlinkUIText::Blink(int count, float interval) {
  blinkCnt = count;
  blinkInterval = interval;
  timeElapsed = 0;
}

void BlinkUIText::OnUpdate() {
  if (!text || blinkCnt <= 0) return;
  timeElapsed += Engine::Time::DeltaTime();
  if (timeElapsed < blinkInterval) return;
  timeElapsed -= blinkInterval;
  const bool enable = !text->IsEnabled();
  text->SetEnabled(enable);
  if (enable) --blinkCnt;
}
