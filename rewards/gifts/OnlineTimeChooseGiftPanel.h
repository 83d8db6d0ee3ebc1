#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Subscription.h"
#include "engine/core/Vector3.h"

namespace Engine {
class Button;
class Object;
class Text;
}  // namespace Engine

class OnlineTimeGetGiftPanel;

// The panel of gift boxes: locked while the countdown runs, and once it is
// over the player picks a box, which bounces, slides to the middle and opens
// onto the gift panel.
class OnlineTimeChooseGiftPanel : public Engine::Component {
 public:
  // Scene data.
  std::vector<Engine::Button*> m_GiftboxList;
  Engine::Text* m_CDTime = nullptr;
  Engine::Object* m_ChooseText = nullptr;
  OnlineTimeGetGiftPanel* m_GetItemPanel = nullptr;
  Engine::Object* m_OpenGiftGlow = nullptr;

  // The resting position (anchored); zero until known.
  Engine::Vector2 mInitPos;
  std::vector<Engine::Vector2> mGiftboxInitPosList;
  float mTimeFlies = 10;

  void OnGiftboxClicked(int idx);
  void PlayShowAnimation();
  void PlayCloseAnimation(float animTime);
  void UpdateTimeState();
  bool IsOpening() const { return mOpening; }

 protected:
  void OnCreated() override;
  void OnShown() override;
  void OnUpdate() override;

 private:
  Engine::Routine OpenGiftbox(int idx);

  bool mInitPosKnown = false;
  bool mOpening = false;
  std::vector<Engine::Subscription> mClicks;
};
