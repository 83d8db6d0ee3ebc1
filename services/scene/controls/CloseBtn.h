#pragma once

#include "engine/core/Component.h"
#include "engine/core/Subscription.h"

namespace Engine {
class Object;
}

// A button that hides a panel.
class CloseBtn : public Engine::Component {
 public:
  Engine::Object* m_PanelToClose = nullptr;

 protected:
  void OnCreated() override;

 private:
  Engine::Subscription mClick;
};
