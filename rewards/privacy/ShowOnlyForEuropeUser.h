#pragma once

#include <any>
#include <vector>

#include "engine/core/Component.h"

namespace Engine {
class Object;
}

// Shows its objects only to players in Europe, as the native side reports
// it with the message "IsInEurope".
class ShowOnlyForEuropeUser : public Engine::Component {
 public:
  std::vector<Engine::Object*> m_Objects;

  void OnIsInEurope(const std::any& param);

 protected:
  void OnShown() override;
  void OnHidden() override;
};
