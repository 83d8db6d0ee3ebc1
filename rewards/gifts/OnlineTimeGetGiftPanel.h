#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Subscription.h"
#include "engine/core/Vector3.h"
#include "engine/render/Sprite.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

// The gift inside the box: one to three stars or hint items, drawn at
// random each time the panel is shown, claimed as it is or doubled by
// watching a rewarded video. Closing it starts the next countdown.
class OnlineTimeGetGiftPanel : public Engine::Component {
 public:
  // Scene data.
  Engine::Image* m_ItemIcon = nullptr;
  Engine::Text* m_ItemCountText = nullptr;
  Engine::Button* m_ClaimBtn = nullptr;
  Engine::Button* m_DoubleBtn = nullptr;
  Engine::Button* m_CloseBtn = nullptr;
  std::shared_ptr<Engine::Sprite> mTipItemSprite;
  std::shared_ptr<Engine::Sprite> mStarSprite;

  // "star" or "tip".
  std::string mItemType = "tip";
  int mItemCount = 1;
  Engine::Vector2 mInitPos;

  void OnClickClaimBtn();
  void OnClickDoubleItemBtn();
  void OnCloseBtn() { OnClickClaimBtn(); }
  void ClaimItemFinished();

 protected:
  void OnCreated() override;
  void OnShown() override;

 private:
  void Grant(int count) const;
  void SetButtonsEnabled(bool claim, bool doubled);

  bool mInitPosKnown = false;
  std::vector<Engine::Subscription> mClicks;
};
