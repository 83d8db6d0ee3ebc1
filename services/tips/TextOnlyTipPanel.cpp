/*
 * Checks the tip's type, fills the widgets and starts the slide, with a stay that follows the body
 * text and not the title.
 */
#include "services/tips/TextOnlyTipPanel.h"

#include "engine/ui/Text.h"
#include "services/tips/TextOnlyTip.h"
#include "services/tips/TipStay.h"

void TextOnlyTipPanel::SetTip(std::unique_ptr<TipBase> tip) {
  if (!tip || tip->mType != ETipType::TextOnly) return RefuseTip(std::move(tip), "TextOnlyTipPanel");
  const auto& textTip = static_cast<const TextOnlyTip&>(*tip);
  if (m_Title) m_Title->mText = textTip.mTitle;
  if (m_Text) m_Text->mText = textTip.mText;
  const float stay = TipStay::ForText(textTip.mText);
  // Stored before the animation ends, because FinishTipAndHide reads the finish action from mTip.
  mTip = std::move(tip);
  PlayShowAnimation(stay, nullptr, [this] { FinishTipAndHide(); });
}
