#pragma once

#include "engine/core/Component.h"

namespace Engine {
class Image;
class Object;
}  // namespace Engine

// On the game screen: a banner with the category's name when the player
// starts its first level for the first time; it leaves after 2 s.
class NewCagtegoryNotice : public Engine::Component {
 public:
  Engine::Object* m_Belt = nullptr;
  Engine::Image* m_CategoryName = nullptr;

  void Hide();

 protected:
  void OnCreated() override;
};
