#pragma once

#include "engine/core/Component.h"

// Hides its object a while after each showing.
class DelayDisactive : public Engine::Component {
 public:
  float m_DelayTime = 1;

 protected:
  void OnShown() override;

 private:
  Engine::Routine HideLater();
};
