#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Subscription.h"

namespace Engine {
class Text;
}

// One product of the shop: its item count and price from the product
// table; a press buys it.
class IAPItemButton : public Engine::Component {
 public:
  // Scene data.
  std::string m_IapRefName;
  Engine::Text* m_ItemCountText = nullptr;
  Engine::Text* m_ItemPriceText = nullptr;

  // Writes the product's price and count (once, when the button starts).
  void RefreshInfo();
  void OnClick();
  // Interactable or not, the button and everything in it tinted white or
  // at 0.8 of white.
  void SetEnable(bool enable);

 protected:
  void OnCreated() override;
  void OnStart() override;

 private:
  Engine::Subscription mClick;
};
