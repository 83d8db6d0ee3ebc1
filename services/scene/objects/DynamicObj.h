#pragma once

#include <string>

#include "engine/core/Component.h"

// Registers its object with the DynamicObjMgr under a key while it lives.
class DynamicObj : public Engine::Component {
 public:
  std::string keyName;

  // Moves the registration to another key.
  void SetKey(const std::string& key);

 protected:
  void OnStart() override;
  void OnDestroyed() override;
};
