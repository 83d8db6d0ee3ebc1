#pragma once

#include "engine/core/Component.h"

// A development aid the designer places in a scene: when it is created it
// wipes every stored preference and flushes the empty store to disk.
class ClearData : public Engine::Component {
 protected:
  void OnCreated() override;
};
