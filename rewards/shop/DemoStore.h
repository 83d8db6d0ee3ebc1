#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Subscription.h"
#include "rewards/shop/PurchaseService.h"

namespace Engine {
class Button;
class Object;
class Text;
}  // namespace Engine

// The demo store: asks in a dialog of its own whether to buy, and reports
// the answer to IAPManager as a store would. Nothing is charged. It is the
// purchase service while it exists.
class DemoStore : public Engine::Component, public PurchaseService {
 public:
  // Scene data.
  Engine::Object* m_Dialog = nullptr;
  Engine::Text* m_Question = nullptr;
  Engine::Button* m_BuyBtn = nullptr;
  Engine::Button* m_CancelBtn = nullptr;

  void Buy(const std::string& iapID) override;
  void OnBuyBtn();
  void OnCancelBtn();
  // The store id waiting for an answer, or empty.
  const std::string& Pending() const { return mPending; }

 protected:
  void OnCreated() override;
  void OnDestroyed() override;

 private:
  std::string mPending;
  std::vector<Engine::Subscription> mClicks;
};
