/*
 * Connects a button's click to a stored function, which may be set after the component is created.
 */
#include "services/scene/controls/ClickAction.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"

ClickAction* ClickAction::Bind(Engine::Button* button, std::function<void()> action) {
  auto* binding = button->GetObject()->AddComponent<ClickAction>();
  binding->m_Action = std::move(action);
  return binding;
}

void ClickAction::OnCreated() {
  if (auto* button = GetComponent<Engine::Button>()) {
    mClick = button->onClick.Connect([this] {
      // The action is read at click time, so Bind can assign it after AddComponent; an empty one
      // is skipped.
      if (m_Action) m_Action();
    });
  }
}
