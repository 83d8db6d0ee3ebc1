#pragma once

#include "engine/core/Component.h"

// Keeps its object's whole tree across scene loads. It marks the tree as
// soon as it is created, so a scene load asked for before the first frame
// cannot take the object with it.
class DontDestroy : public Engine::Component {
 protected:
  void OnCreated() override;
  void OnStart() override;
};
