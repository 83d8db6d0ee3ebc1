#pragma once

#include <any>
#include <vector>

#include "engine/core/Subscription.h"
#include "game/playscreen/LogicStateBase.h"

namespace Engine {
class Object;
}
class DailyPuzzlePanel;

// The title screen: the play button, the shop, the daily award and the
// help. Escape asks whether to leave the game.
class MS_Start : public LogicStateBase {
 public:
  Engine::Object* m_StartUI = nullptr;
  Engine::Object* m_HelpUI = nullptr;
  // The "leave the game?" prompt.
  Engine::Object* m_QuitPrompt = nullptr;
  DailyPuzzlePanel* m_DailyPanel = nullptr;
  // The scene's buttons wired to the handlers, for as long as the state lives.
  std::vector<Engine::Subscription> mWiring;

  void OnInfoBtn();
  void OnHelpUICloseBtn();
  void OnDailyAwardBtn();
  // Opens today's daily puzzle on its panel.
  void OnDailyPuzzleBtn();
  // Opens the shop.
  void OnShopBtn();
  void OnEnterCategoryUI(const std::any& param);
  void OnEnterNextGame(const std::any& param);
  void UpdateOnlineRewardBtnPos();

  void OnQuitBtn();
  void OnKeepPlayingBtn();

 protected:
  void OnCreated() override;
  void OnShown() override;
  void OnHidden() override;
  void OnUpdate() override;

 private:
  Engine::Routine AfterShown();
};
