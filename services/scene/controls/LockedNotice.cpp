#include "services/scene/controls/LockedNotice.h"

#include <cmath>

#include "data/tables/StringMgr.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/timing/Wait.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "services/sound/SoundMgr.h"
#include "services/tips/GameTipMgr.h"

namespace {
Engine::RectTransform* RectOf(Engine::Object* object) {
  return object ? object->GetComponent<Engine::RectTransform>() : nullptr;
}
}  // namespace

void LockedNotice::OnCreated() {
  if (m_Button) mClick = m_Button->onClick.Connect([this] { OnLockedPressed(); });
}

// A press while it shakes is the same question again: one tip is enough.
void LockedNotice::OnLockedPressed() {
  if (mShaking) return;
  SoundMgr::PlaySoundEffect("ButtonClick", 1);
  GameTipMgr::AddTextTip(StringMgr::Get(m_TitleRef), StringMgr::Get(m_TextRef));
  if (RectOf(m_Target)) StartRoutine(Shake());
}

// A hidden thing stops shaking where it rests.
void LockedNotice::OnHidden() {
  if (!mShaking) return;
  mShaking = false;
  if (auto* rect = RectOf(m_Target)) rect->mAnchoredPosition.x = mRestX;
}

// Two and a half swings that die away, back to rest.
Engine::Routine LockedNotice::Shake() {
  mShaking = true;
  mRestX = RectOf(m_Target)->mAnchoredPosition.x;
  for (float t = 0; t < kShakeSeconds; t += Engine::Time::DeltaTime()) {
    auto* rect = RectOf(m_Target);
    if (!rect) co_return;
    const float fade = 1 - t / kShakeSeconds;
    rect->mAnchoredPosition.x = mRestX + kShakeWidth * fade * std::sin(t / kShakeSeconds * 5 * 3.14159265f);
    co_await Engine::WaitForNextFrame();
  }
  if (auto* rect = RectOf(m_Target)) rect->mAnchoredPosition.x = mRestX;
  mShaking = false;
}
