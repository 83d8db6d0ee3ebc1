/*
 * Fills a shop entry from the product row named by m_IapRefName and starts its purchase. The row
 * is looked up again for each refresh and click, not kept. Until IAPManager has loaded its
 * products the lookup finds nothing: the texts stay as they are and a press does nothing.
 */
#include "rewards/shop/IAPItemButton.h"

#include <cstdio>

#include "data/tables/IAPData.h"
#include "data/tables/StringMgr.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "rewards/shop/IAPManager.h"

namespace {

// Walks the whole tree below the object. The shade replaces red, green and blue, but each graphic
// keeps its alpha, so transparent parts stay transparent.
void Tint(Engine::Object* object, float shade) {
  for (Engine::Graphic* graphic : object->GetComponents<Engine::Graphic>()) {
    graphic->mColor = {shade, shade, shade, graphic->mColor.a};
  }
  for (size_t i = 0; i < object->GetChildCount(); ++i) Tint(object->GetChild(i), shade);
}

}  // namespace

void IAPItemButton::OnCreated() {
  if (auto* button = GetComponent<Engine::Button>()) mClick = button->onClick.Connect([this] { OnClick(); });
}

void IAPItemButton::OnStart() { RefreshInfo(); }

void IAPItemButton::RefreshInfo() {
  const IAPData* product = IAPManager::GetIAPData(m_IapRefName);
  if (!product) return;
  if (m_ItemPriceText) {
    if (IAPManager::IsStoreAvailable()) {
      char price[32];
      std::snprintf(price, sizeof price, "$%.2f", static_cast<double>(product->mPrice));
      m_ItemPriceText->mText = price;
    } else {
      // Without a store the price means nothing; say why a press fails.
      m_ItemPriceText->mText = StringMgr::Get("不可用");
    }
  }
  if (m_ItemCountText) m_ItemCountText->mText = "×" + std::to_string(product->mParamCount);
}

void IAPItemButton::OnClick() {
  const IAPData* product = IAPManager::GetIAPData(m_IapRefName);
  // Rows with another function, such as RemoveAd, are not bought from this button.
  if (product && product->mIAPFunction == IAPData::EIAPFunction::BuyItem) IAPManager::BuyIAP(product->mIAPID);
}

void IAPItemButton::SetEnable(bool enable) {
  if (auto* button = GetComponent<Engine::Button>()) button->SetInteractable(enable);
  Tint(GetObject(), enable ? 1.0f : 0.8f);
}
