#include "game/GS_Result.h"

#include "engine/core/Object.h"

void GS_Result::OnShown() {
  if (m_WinUI) m_WinUI->Show();
}

void GS_Result::OnHidden() {
  if (m_WinUI) m_WinUI->Hide();
}
