#pragma once

#include "engine/core/Component.h"

// Lets clicks through the transparent pixels of its button's picture.
class TransThisButton : public Engine::Component {
 protected:
  void OnCreated() override;
};
