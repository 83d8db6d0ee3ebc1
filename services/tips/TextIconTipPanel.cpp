/*
 * Fills the labels and icon from a tip of its own kind, keeps the tip in mTip, and passes the
 * animation a callback that finishes it; null or another kind is refused before the cast.
 */
#include "services/tips/TextIconTipPanel.h"

#include "engine/ui/Text.h"
#include "services/tips/TextIconTip.h"
#include "services/tips/TipIcon.h"
#include "services/tips/TipStay.h"

void TextIconTipPanel::SetTip(std::unique_ptr<TipBase> tip) {
  if (!tip || tip->mType != ETipType::TextIcon) return RefuseTip(std::move(tip), "TextIconTipPanel");
  const auto& iconTip = static_cast<const TextIconTip&>(*tip);
  if (m_Title) m_Title->mText = iconTip.mTitle;
  if (m_Text) m_Text->mText = iconTip.mText;
  TipIcon::Show(m_Icon, iconTip.mIconSprite);
  const float stay = TipStay::ForText(iconTip.mText);
  mTip = std::move(tip);
  PlayShowAnimation(stay, nullptr, [this] { FinishTipAndHide(); });
}
