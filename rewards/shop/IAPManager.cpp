/*
 * Takes a purchase from request to reward. BuyIAP raises the blocking mask and passes the store id
 * to the registered service, which answers through OnIAPSucceeded or OnIAPFailed; both lower the
 * mask and end in an event. Lookups use an index built by LoadProducts that points into the
 * StaticDataMgr table, so the rows must stay in place while it is in use, and a price update
 * changes the table's own row.
 */
#include "rewards/shop/IAPManager.h"

#include <string_view>

#include "data/tables/IAPData.h"
#include "data/tables/StaticDataMgr.h"
#include "data/tables/VersionInfo.h"
#include "engine/core/Object.h"
#include "engine/log/Log.h"
#include "engine/io/NumberText.h"
#include "rewards/shop/PurchaseService.h"
#include "rewards/ads/AdManager.h"
#include "services/events/EventMgr.h"
#include "services/progress/GlobalData.h"

IAPManager* IAPManager::mInstance = nullptr;

namespace {
// Kept outside the instance, so a service can register before a manager exists and stays
// registered when the manager goes.
PurchaseService* gService = nullptr;
}  // namespace

void IAPManager::SetPurchaseService(PurchaseService* service) { gService = service; }
PurchaseService* IAPManager::GetPurchaseService() { return gService; }
bool IAPManager::IsStoreAvailable() { return VersionInfo::IapEnabled() && gService; }

void IAPManager::OnCreated() { mInstance = this; }

void IAPManager::OnStart() {
  mInstance = this;
  HideBlocker();
  EventMgr::AddEventHandler("UpdateProductPrice", EventCallBack(this, &IAPManager::UpdateProductPrice));
  // Tells OnDestroyed that there is a handler to remove; a manager destroyed before its start has
  // none.
  mListening = true;
  // Until this has run, lookups find no products. The reference covers a manager destroyed within
  // the 0.1 s.
  EventMgr::DelayAction(
      [self = GetRef()] {
        if (auto* manager = static_cast<IAPManager*>(self.Get())) manager->LoadProducts();
      },
      0.1f);
}

void IAPManager::OnDestroyed() {
  if (mListening) EventMgr::RemoveEventHandler("UpdateProductPrice", EventCallBack(this, &IAPManager::UpdateProductPrice));
  if (mInstance == this) mInstance = nullptr;
}

void IAPManager::LoadProducts() {
  mIapDic.clear();
  mProducts.clear();
  for (IAPData& product : StaticDataMgr::mInstance().mIAPDataMap) {
    if (product.mChanel != VersionInfo::mCurChannel) continue;
    // The first row with a name wins. A later duplicate is left out of mProducts too, so the map
    // and the list hold the same rows.
    if (mIapDic.emplace(product.mRefName, &product).second) mProducts.push_back(&product);
  }
}

IAPData* IAPManager::GetIAPData(const std::string& refName) {
  if (!mInstance) return nullptr;
  auto it = mInstance->mIapDic.find(refName);
  return it == mInstance->mIapDic.end() ? nullptr : it->second;
}

std::string IAPManager::GetIApID(const std::string& refName) {
  const IAPData* product = GetIAPData(refName);
  return product ? product->mIAPID : std::string();
}

IAPData* IAPManager::GetIAPDataByID(const std::string& iapID) const {
  for (IAPData* product : mProducts) {
    if (product->mIAPID == iapID) return product;
  }
  return nullptr;
}

void IAPManager::BuyIAP(const std::string& iapID) {
  // With no manager to call OnIAPFailed on, the event is fired directly, and it carries no id.
  if (!mInstance) {
    EventMgr::FireEvent("IapFailed");
    return;
  }
  // The video channel has no purchase service: the hand-over does nothing.
  if (!VersionInfo::IapEnabled()) return;
  if (!gService) {
    Engine::Log::Warning("IAPManager: no store is available for " + iapID);
    mInstance->OnIAPFailed(iapID);
    return;
  }
  // The mask has to go up before Buy: a service may answer within the call, as DemoStore does when
  // it refuses a second purchase, and a mask shown afterwards would stay up.
  if (mInstance->m_BlackMask) mInstance->m_BlackMask->Show();
  gService->Buy(iapID);
}

void IAPManager::OnIAPSucceeded(const std::string& iapID) {
  // Done before the lookup, so that an unknown id does not leave the screen blocked.
  HideBlocker();
  const IAPData* product = GetIAPDataByID(iapID);
  if (!product) {
    EventMgr::FireEvent("IapFailed", iapID);
    return;
  }
  // Granting comes before the event because handlers such as ShopMgr's read the new item count.
  Grant(*product);
  EventMgr::FireEvent("IapSuccess", iapID);
}

// What a purchase gives: the items its row names, or no more advertisements.
void IAPManager::Grant(const IAPData& product) const {
  if (product.mIAPFunction == IAPData::EIAPFunction::RemoveAd) {
    AdManager::SetAdOff();
  } else if (product.mParamCount > 0) {
    GlobalData::AddTipItem(product.mParamCount, GlobalData::EItemSource::Default);
  }
}

void IAPManager::OnIAPFailed(const std::string& iapID) {
  HideBlocker();
  EventMgr::FireEvent("IapFailed", iapID);
}

void IAPManager::UpdateProductPrice(const std::any& param) {
  const std::string* text = EventMgr::TextOf(param);
  // A message without text and one without a bar both end up as npos. "abc|1.99" splits into the
  // id "abc" and the price text "1.99".
  const size_t bar = text ? text->find('|') : std::string::npos;
  if (bar == std::string::npos) {
    Engine::Log::Error("UpdateProductPrice: bad message:" + (text ? *text : std::string()));
    return;
  }
  const std::string id = text->substr(0, bar);
  const std::string_view priceText = std::string_view(*text).substr(bar + 1);
  float price = 0;
  if (!Engine::NumberText::Parse(priceText, &price)) {
    Engine::Log::Error("UpdateProductPrice: bad message:" + *text);
    return;
  }
  IAPData* product = GetIAPDataByID(id);
  if (!product) {
    Engine::Log::Error("UpdateProductPrice: iap id not found:" + id);
    return;
  }
  // Reached only after the price was parsed and the id found, so a bad message leaves the old
  // price standing.
  product->mPrice = price;
  EventMgr::FireEvent("ItemPriceUpdated");
}

void IAPManager::HideBlocker() {
  if (m_BlackMask) m_BlackMask->Hide();
}
