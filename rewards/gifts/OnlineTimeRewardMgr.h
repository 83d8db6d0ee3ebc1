#pragma once

#include <any>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Subscription.h"

namespace Engine {
class Button;
class Object;
}  // namespace Engine

class OnlineTimeMainButton;
class OnlineTimeChooseGiftPanel;
class OnlineTimeGetGiftPanel;

// Every 180 seconds of play the player may open a gift. Counts the play time
// down (and the total play time up) while the game runs in the foreground,
// keeps both across restarts, and shows the floating button over every scene
// but "Start" and "Award", moving it to where each screen wants it. Lives
// under the keep-alive object with its button and panels.
class OnlineTimeRewardMgr : public Engine::Component {
 public:
  static constexpr float TimeIntervalForReward = 180.0f;
  static constexpr float kButtonSpeed = 700.0f;

  static OnlineTimeRewardMgr* mInstance;

  double mTotalOnlineTime = 0;
  // A gift is ready at 0 or less.
  float mNextRewardCountDownTime = TimeIntervalForReward;

  // Scene data.
  OnlineTimeMainButton* m_MainButton = nullptr;
  OnlineTimeChooseGiftPanel* m_ChooseGiftPanel = nullptr;
  OnlineTimeGetGiftPanel* m_GetItemPanel = nullptr;
  Engine::Object* m_BlackMask = nullptr;
  // The gift box panel's close button.
  Engine::Button* m_CloseChooseGiftPanelBtn = nullptr;

  // 180 without a manager.
  static float NextRewardCountDownTime();
  // 0 without a manager.
  static double GetTotalOnlineTime();
  // The gift box panel or the gift panel is over the screen.
  static bool IsPanelOpen();

  void Load();
  // Writes both keys (the caller flushes).
  void Save();
  void ShowMainButton();
  void StartNextTimeReward();
  void OnClickTimeRewardMainBtn();
  void OnCloseChooseGiftPanelBtn();
  void OnCloseGetItemPanelBtn();
  void OnSceneLoaded(const std::string& sceneName);
  // "MenuStart", "MenuLevel" or "Game": where the floating button goes.
  void OnUpdateOnlineRewardBtnPos(const std::any& param);

 protected:
  void OnCreated() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroyed() override;

 private:
  Engine::Routine MoveButtonTo(float targetY);
  void HidePanels();

  Engine::Subscription mCloseClick;
  Engine::Subscription mSceneLoaded;
  Engine::Subscription mFocusChanged;
  Engine::RoutineHandle mButtonMove;
  bool mListening = false;
};
