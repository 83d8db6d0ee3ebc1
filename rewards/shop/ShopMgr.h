#pragma once

#include <any>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Subscription.h"

namespace Engine {
class Button;
class Object;
class Text;
}  // namespace Engine

// The shop over the start menu, in the variant of the store channel: the
// product list where purchases are enabled, or hint items for watched
// videos where they are not.
class ShopMgr : public Engine::Component {
 public:
  static constexpr int kItemsPerVideo = 2;

  // Set while the manager is enabled.
  static ShopMgr* mInstance;

  // Scene data.
  Engine::Object* m_ShopCanvasAppStore = nullptr;
  Engine::Text* m_TipCountText_AppStore = nullptr;
  Engine::Object* m_ShopCanvasGP = nullptr;
  Engine::Text* m_TipCountText_GP = nullptr;
  Engine::Button* m_WatchAdBtn_GP = nullptr;
  // The return buttons of both variants.
  std::vector<Engine::Button*> m_ReturnBtnList;
  // Shown on the purchase variant when no store can be reached, and on the
  // video variant when no video is ready.
  Engine::Object* m_StoreUnavailable = nullptr;
  Engine::Object* m_NoVideo = nullptr;

  // Called by the start menu's shop button.
  static void Show();
  void UpdateItemCount();
  void OnWatchAdBtn();
  void OnReturnBtn();
  void OnBuyItemSuccess(const std::any& param);
  void OnBuyItemFailed(const std::any& param);

  // The variant on screen, or null.
  Engine::Object* ShownVariant() const;

 protected:
  void OnCreated() override;
  void OnShown() override;
  void OnStart() override;
  void OnHidden() override;

 private:
  std::vector<Engine::Subscription> mClicks;
};
