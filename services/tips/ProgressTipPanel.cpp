/*
 * Fills the title, icon and starting bar from a progress tip, then hands the show animation two
 * callbacks, one that starts the bar's growth and one that finishes the tip. Null or another kind
 * of tip is refused before the cast.
 */
#include "services/tips/ProgressTipPanel.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/timing/Wait.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "services/tips/ProgressTip.h"
#include "services/tips/TipIcon.h"

void ProgressTipPanel::SetTip(std::unique_ptr<TipBase> tip) {
  if (!tip || tip->mType != ETipType::Progress) return RefuseTip(std::move(tip), "ProgressTipPanel");
  const auto& progressTip = static_cast<const ProgressTip&>(*tip);
  if (m_Title) m_Title->mText = progressTip.mTitle;
  TipIcon::Show(m_Icon, progressTip.mIconSprite);
  SetBar(progressTip.mFromPercent);
  // The callback captures copies, so the growth does not depend on the tip staying alive.
  const float from = progressTip.mFromPercent, to = progressTip.mToPercent;
  mTip = std::move(tip);
  PlayShowAnimation(
      kStayTime, [this, from, to] { StartRoutine(GrowBar(from, to)); }, [this] { FinishTipAndHide(); });
}

void ProgressTipPanel::SetBar(float value) {
  if (m_Progress) m_Progress->SetValue(value);
}

Engine::Routine ProgressTipPanel::GrowBar(float from, float to) {
  co_await Engine::WaitForSeconds(kGrowDelay);
  float value = from;
  SetBar(value);
  // From 0.2 to 0.6 the growth takes 0.5 s after the delay. If the target is not above the start,
  // the loop is skipped and the bar jumps to it.
  while (value < to) {
    co_await Engine::WaitForNextFrame();
    value = std::min(to, value + kGrowSpeed * Engine::Time::DeltaTime());
    SetBar(value);
  }
  SetBar(to);
}
