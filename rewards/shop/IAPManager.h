#pragma once

#include <any>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace Engine {
class Object;
}

class IAPData;
class PurchaseService;

// Keeps the products of the store channel the game is built for, hands a
// purchase to the purchase service and turns its answers into the events
// "IapSuccess" and "IapFailed". A bought hint item product grants its
// items; the remove-ads product switches advertisements off. Lives on the
// keep-alive object.
class IAPManager : public Engine::Component {
 public:
  static IAPManager* mInstance;

  // Reference name → product row of the current channel.
  std::map<std::string, IAPData*> mIapDic;
  // Scene data: blocks the screen while a purchase is under way.
  Engine::Object* m_BlackMask = nullptr;

  // Null when there is no manager or no such product.
  static IAPData* GetIAPData(const std::string& refName);
  // The product's store id, or the empty text.
  static std::string GetIApID(const std::string& refName);
  // The first product, in table order, with that store id.
  IAPData* GetIAPDataByID(const std::string& iapID) const;

  static void BuyIAP(const std::string& iapID);
  void OnIAPSucceeded(const std::string& iapID);
  void OnIAPFailed(const std::string& iapID);
  // "store id|price", from the native side.
  void UpdateProductPrice(const std::any& param);

  // The service purchases go to on the purchase channel; not owned, null
  // for none.
  static void SetPurchaseService(PurchaseService* service);
  static PurchaseService* GetPurchaseService();
  // Whether a purchase can reach a store: the channel sells and a service
  // is there.
  static bool IsStoreAvailable();

  // Fills mIapDic from the product table (0.1 s after the start).
  void LoadProducts();

 protected:
  void OnCreated() override;
  void OnStart() override;
  void OnDestroyed() override;

 private:
  void Grant(const IAPData& product) const;
  void HideBlocker();

  // mIapDic's rows in table order.
  std::vector<IAPData*> mProducts;
  bool mListening = false;
};
