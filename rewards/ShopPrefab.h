#pragma once

#include <string>

namespace Engine {
class Object;
}

class IAPManager;
class ShopMgr;

// The designers of the shop and the store: the shop's two variants for a
// menu's canvas (full screen, hidden until the shop button asks), and the
// store's canvas on the keep-alive object with the purchase blocker and, in
// the demo store, its confirmation dialog.
class ShopPrefab {
 public:
  static constexpr int kStoreSortingOrder = 80;
  // The products listed, by reference name.
  static constexpr const char* kProducts[] = {"小道具包", "中道具包", "大道具包"};

  static ShopMgr* Create(Engine::Object* canvasRoot);
  static IAPManager* CreateStore(Engine::Object* globalObjs, bool demo);
};
