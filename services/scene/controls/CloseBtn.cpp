/*
 * Hides the chosen panel on a click; the panel is looked up at click time.
 */
#include "services/scene/controls/CloseBtn.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"

void CloseBtn::OnCreated() {
  if (auto* button = GetComponent<Engine::Button>()) {
    mClick = button->onClick.Connect([this] {
      if (m_PanelToClose) m_PanelToClose->Hide();
    });
  }
}
