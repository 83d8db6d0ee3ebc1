#pragma once

#include <string>

// The store's purchase service: buys one product by its store id and later
// reports the result to IAPManager (OnIAPSucceeded / OnIAPFailed, by store
// id, on the main thread). The desktop has no store, so the game has no
// service unless one is set up (the demo store).
class PurchaseService {
 public:
  virtual ~PurchaseService() = default;
  virtual void Buy(const std::string& iapID) = 0;
};
