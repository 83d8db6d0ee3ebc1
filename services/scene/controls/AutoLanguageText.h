#pragma once

#include <string>

#include "engine/core/Component.h"

// The designer's two wordings of a fixed label; the English one is shown for
// every system language (the Chinese one is kept for the designer).
class AutoLanguageText : public Engine::Component {
 public:
  // Scene data.
  std::string textCN;
  std::string textEN;

 protected:
  void OnCreated() override;
};
