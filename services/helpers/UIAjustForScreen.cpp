/*
 * Shifts, scales and insets an element once, in OnStart, by a weight from 0 to 1. GetEffect gets
 * the weight by placing the screen's width / height between two ratios looked up with
 * GetRatioValue.
 */
#include "services/helpers/UIAjustForScreen.h"

#include <algorithm>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Screen.h"
#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"

using Engine::Screen;

float UIAjustForScreen::GetRatioValue(ECommonScreenRatio ratio) {
  float value = 0;
  switch (ratio) {
    case ECommonScreenRatio::R_3X4: value = 0.75f; break;
    case ECommonScreenRatio::R_2X3: value = 0.6666667f; break;
    case ECommonScreenRatio::R_10X16: value = 0.625f; break;
    case ECommonScreenRatio::R_9X16: value = 0.5625f; break;
    case ECommonScreenRatio::R_Mi8: value = 1080.0f / 2248.0f; break;
    case ECommonScreenRatio::R_IphoneX: value = 1125.0f / 2436.0f; break;
    default:
      Engine::Log::Error("No value returned for ratio:" + std::to_string(static_cast<int>(ratio)));
      return 1;
  }
  // The table is in portrait terms, so a landscape screen needs the inverse: 0.5625 becomes about
  // 1.7778.
  return Screen::Width() < Screen::Height() ? value : 1 / value;
}

float UIAjustForScreen::GetEffect() const {
  const float r0 = GetRatioValue(m_StartFromRatio);
  const float r1 = GetRatioValue(m_AtRatio);
  // Equal ratios leave no range to measure against and would divide by zero.
  if (r0 == r1 || Screen::Height() <= 0) return 0;
  const float s = Screen::Width() / Screen::Height();
  // From 2:3 to 3:4, a screen of 0.7083 gives 0.0417 / 0.0833, about 0.5. The end ratio may also
  // be the smaller one, as both differences then change sign.
  return std::clamp((s - r0) / (r1 - r0), 0.0f, 1.0f);
}

void UIAjustForScreen::OnStart() {
  const float c = GetEffect();
  Engine::Object* self = GetObject();
  auto* rect = self->GetComponent<Engine::RectTransform>();
  if (rect) {
    rect->mAnchoredPosition = rect->mAnchoredPosition + Engine::Vector2{m_LocalPosDelta.x * c, m_LocalPosDelta.y * c};
  } else {
    self->SetLocalPosition(self->GetLocalPosition() + m_LocalPosDelta * c);
  }
  // Blends from 1 to m_ScaleValue: a value of 1.2 at half effect scales by 1.1.
  self->SetLocalScale(self->GetLocalScale() * (1 + c * (m_ScaleValue - 1)));
  if (!rect) return;
  // Insets apply only to an axis whose anchors span the whole parent. The minimum offset is raised
  // and the maximum lowered, so positive deltas move both edges inward.
  if (rect->mAnchorMin.x == 0 && rect->mAnchorMax.x == 1) {
    rect->SetOffsetMin({rect->GetOffsetMin().x + c * m_LeftDelta, rect->GetOffsetMin().y});
    rect->SetOffsetMax({rect->GetOffsetMax().x - c * m_RightDelta, rect->GetOffsetMax().y});
  }
  if (rect->mAnchorMin.y == 0 && rect->mAnchorMax.y == 1) {
    rect->SetOffsetMin({rect->GetOffsetMin().x, rect->GetOffsetMin().y + c * m_BottomDelta});
    rect->SetOffsetMax({rect->GetOffsetMax().x, rect->GetOffsetMax().y - c * m_TopDelta});
  }
}
