/*
 * Writes the day's item count at creation, and tells whether the day is checked or green from what
 * is displayed, not from separate flags.
 */
#include "rewards/award/AwardDayIcon.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void AwardDayIcon::OnCreated() {
  if (m_ItemCountText) m_ItemCountText->mText = std::to_string(m_AwardCount);
}

bool AwardDayIcon::IsChecked() const { return m_CheckMark && m_CheckMark->IsShownSelf(); }

bool AwardDayIcon::IsGreen() const {
  return m_DayIconBg && m_GreenDayIconSprite && m_DayIconBg->mSprite == m_GreenDayIconSprite;
}
