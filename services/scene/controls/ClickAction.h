#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Subscription.h"

namespace Engine {
class Button;
}

// The scene's binding of a button to the operation it calls: a builder sets
// the action, the button's clicks run it.
class ClickAction : public Engine::Component {
 public:
  std::function<void()> m_Action;

  // Adds the binding to the button's object.
  static ClickAction* Bind(Engine::Button* button, std::function<void()> action);

 protected:
  void OnCreated() override;

 private:
  Engine::Subscription mClick;
};
