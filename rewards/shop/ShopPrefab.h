#pragma once

#include <string>

namespace Engine {
class Object;
}

class IAPManager;
class ShopMgr;

// The designers of the shop and the store: the shop's two variants on a
// canvas of their own over the menu and the floating gift button (hidden
// until the shop button asks), and the
// store's canvas on the keep-alive object with the purchase blocker and, in
// the demo store, its confirmation dialog.
class ShopPrefab {
 public:
  static constexpr int kShopSortingOrder = 70;
  static constexpr int kStoreSortingOrder = 80;
  // The products listed, by reference name.
  static constexpr const char* kProducts[] = {"小道具包", "中道具包", "大道具包"};

  // Into the current scene, under parent (a root when null).
  static ShopMgr* Create(Engine::Object* parent = nullptr);
  static IAPManager* CreateStore(Engine::Object* globalObjs, bool demo);
  // A full-screen canvas scaled from the reference screen, as the keep-alive
  // screens use.
  static Engine::Object* CreateCanvas(Engine::Object* parent, const std::string& name, int sortingOrder);
};
