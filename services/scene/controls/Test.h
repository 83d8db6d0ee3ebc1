#pragma once

#include "engine/core/Component.h"

namespace Engine {
class Image;
}

// A leftover probe of the scenes: it only announces itself in the log.
class Test : public Engine::Component {
 public:
  Engine::Image* m_Image = nullptr;

 protected:
  void OnStart() override;
};
