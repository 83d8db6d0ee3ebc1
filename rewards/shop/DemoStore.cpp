/*
 * Holds one purchase open between IAPManager's request and the player's answer. Buy stores the id,
 * fills in the question and shows the dialog; either button then takes the id back and reports
 * success or failure to IAPManager. An empty mPending means that no purchase is open.
 */
#include "rewards/shop/DemoStore.h"

#include <cstdio>

#include "data/tables/IAPData.h"
#include "data/tables/StringMgr.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "rewards/shop/IAPManager.h"

namespace {

// Replaces the first occurrence alone; a text without the mark stays as it is.
void Replace(std::string& text, const std::string& mark, const std::string& value) {
  if (const size_t at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), value);
}

}  // namespace

void DemoStore::OnCreated() {
  IAPManager::SetPurchaseService(this);
  if (m_BuyBtn) mClicks.push_back(m_BuyBtn->onClick.Connect([this] { OnBuyBtn(); }));
  if (m_CancelBtn) mClicks.push_back(m_CancelBtn->onClick.Connect([this] { OnCancelBtn(); }));
  if (m_Dialog) m_Dialog->Hide();
}

void DemoStore::OnDestroyed() {
  // Another service may have been registered since, and that one must stay.
  if (IAPManager::GetPurchaseService() == this) IAPManager::SetPurchaseService(nullptr);
}

void DemoStore::Buy(const std::string& iapID) {
  // One purchase at a time, as a store does: a second one fails.
  if (!mPending.empty()) {
    if (IAPManager::mInstance) IAPManager::mInstance->OnIAPFailed(iapID);
    return;
  }
  mPending = iapID;
  const IAPData* product = IAPManager::mInstance ? IAPManager::mInstance->GetIAPDataByID(iapID) : nullptr;
  if (m_Question) {
    std::string question = StringMgr::Get("确认购买");
    char price[32];
    std::snprintf(price, sizeof price, "%.2f", product ? static_cast<double>(product->mPrice) : 0.0);
    // A product the manager does not know is named by its store id and priced 0.00.
    Replace(question, "[%s]", product ? StringMgr::Get(product->mRefName) : iapID);
    Replace(question, "[%p]", price);
    m_Question->mText = question;
  }
  if (m_Dialog) m_Dialog->Show();
}

void DemoStore::OnBuyBtn() {
  // The id is taken out before the report, so a second press finds it empty and reports nothing,
  // and a Buy made during the report is accepted.
  const std::string iapID = std::exchange(mPending, {});
  if (m_Dialog) m_Dialog->Hide();
  if (!iapID.empty() && IAPManager::mInstance) IAPManager::mInstance->OnIAPSucceeded(iapID);
}

void DemoStore::OnCancelBtn() {
  const std::string iapID = std::exchange(mPending, {});
  if (m_Dialog) m_Dialog->Hide();
  if (!iapID.empty() && IAPManager::mInstance) IAPManager::mInstance->OnIAPFailed(iapID);
}
