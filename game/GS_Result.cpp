#include "game/GS_Result.h"

#include "engine/core/Object.h"

void GS_Result::OnShown() {
  if (m_WinUI) m_WinUI->Show();
}

void GS_Result::OnHidden() {
  // At the scene's end the interface may already be gone.
  if (m_WinUI && !GetObject()->IsDying()) m_WinUI->Hide();
}
