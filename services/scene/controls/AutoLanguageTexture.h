#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace Engine {
class Sprite;
}

// The designer's pictures of a worded sprite or image in two languages; the
// English ones are used for every system language.
class AutoLanguageTexture : public Engine::Component {
 public:
  // Scene data.
  std::shared_ptr<Engine::Sprite> spriteCN, spriteEN;
  std::shared_ptr<Engine::Sprite> spritePressedCN, spritePressedEN;
  std::shared_ptr<Engine::Sprite> spriteHilightedCN, spriteHilightedEN;
  std::shared_ptr<Engine::Sprite> spriteDisabledCN, spriteDisabledEN;

 protected:
  void OnCreated() override;
};
