/*
 * Adds up frame time in OnUpdate until an interval has passed, then Toggle flips one shared flag
 * and applies it to the sprite and the direct children.
 */
#include "services/scene/motion/BlinkSprite.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/graphics/SpriteRenderer.h"

void BlinkSprite::OnShown() {
  mBlinksLeft = m_BlinkCount;
  mTimer = 0;
}

void BlinkSprite::Blink(int count, float interval) {
  m_BlinkCount = count;
  m_BlinkInterval = interval;
  mBlinksLeft = count;
  mTimer = 0;
  Toggle();
}

void BlinkSprite::OnUpdate() {
  if (mBlinksLeft <= 0) return;
  mTimer += Engine::Time::DeltaTime();
  if (mTimer < m_BlinkInterval) return;
  // Keeps the time beyond the interval, so the rhythm doesn't drift.
  mTimer -= m_BlinkInterval;
  Toggle();
}

void BlinkSprite::Toggle() {
  mCurEnableState = !mCurEnableState;
  if (auto* sprite = GetComponent<Engine::SpriteRenderer>()) sprite->SetEnabled(mCurEnableState);
  Engine::Object* self = GetObject();
  for (size_t i = 0; i < self->GetChildCount(); ++i) {
    Engine::Object* child = self->GetChild(i);
    if (std::find(m_IgnoreTags.begin(), m_IgnoreTags.end(), child->GetTag()) != m_IgnoreTags.end()) continue;
    child->SetShown(mCurEnableState);
  }
  // Counted only when turning on again, so one blink is an off and an on.
  if (mCurEnableState) --mBlinksLeft;
}
