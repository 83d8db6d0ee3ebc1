/*
 * Sets the canvas scaler once, at start, to match height on screens wider than 2:3 and width on
 * others.
 */
#include "services/helpers/CanvasAdapter.h"

#include "engine/core/Object.h"
#include "engine/core/Screen.h"
#include "engine/ui/CanvasScaler.h"

bool CanvasAdapter::IsWiderThanStandard() {
  const float height = Engine::Screen::Height();
  return height > 0 && Engine::Screen::Width() / height > 0.6666667f;
}

void CanvasAdapter::OnStart() {
  if (auto* scaler = GetComponent<Engine::CanvasScaler>()) scaler->m_MatchWidthOrHeight = IsWiderThanStandard() ? 1.0f : 0.0f;
}
