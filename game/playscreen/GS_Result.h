#pragma once

#include <any>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "game/playscreen/LogicStateBase.h"

namespace Engine {
class Image;
class Object;
class Slider;
class Text;
}  // namespace Engine

// The state "Result", entered after the red block has left the board: the
// win screen fades in its dark background, drops its panel, shows the stars
// one by one, the moves, the best and the shortest solution, crowns a play
// with the best mark and then offers the next level, a replay, the menu and
// a gift. After a perfect play it moves to the next level by itself. It also
// shows the full-screen advertisements of the level schedule.
class GS_Result : public LogicStateBase {
 public:
  static constexpr float mAutoNextLevelDelayTime = 3.0f;
  static constexpr float kCloseSeconds = 0.2f;
  static constexpr float kPanelLift = 10.0f;
  static constexpr float kOfferDrop = 5.0f;
  static constexpr float kDarkAlpha = 0.9f;
  static constexpr const char* kAutoNextRef = "自动下一关";

  // Set in the scene.
  Engine::Object* m_ResultUI_Win = nullptr;
  Engine::Object* m_Win_Title_Perfect = nullptr;
  Engine::Object* m_Win_Title_Passed = nullptr;
  Engine::Image* m_Win_BlackBg = nullptr;
  Engine::Object* m_Win_Panel = nullptr;
  std::vector<Engine::Object*> m_Win_Stars;
  Engine::Object* m_Win_Crown = nullptr;
  // The middle star's empty place, which the crown takes.
  Engine::Object* m_Win_MiddleStarBg = nullptr;
  Engine::Object* m_Win_Moves = nullptr;
  Engine::Text* m_Win_MovesText = nullptr;
  Engine::Object* m_Win_Best = nullptr;
  Engine::Text* m_Win_BestText = nullptr;
  Engine::Object* m_Win_Perfect = nullptr;
  Engine::Text* m_Win_PerfectText = nullptr;
  std::vector<Engine::Object*> m_Win_BottomButtons;
  Engine::Slider* m_Win_AutoNextLevelProgress = nullptr;
  // Says what the bar counts down to, in whole seconds left.
  Engine::Text* m_Win_AutoNextLevelText = nullptr;
  Engine::Object* m_Win_ShakeGiftPanel = nullptr;
  Engine::Object* m_Win_OpenGiftPanel = nullptr;
  Engine::Object* m_Win_WatchAdPanel = nullptr;

  // Filled with the stars' glows, which may be gone by the time the gift opens.
  std::vector<Engine::Ref<Engine::Object>> m_Win_NeedToHideWhenOpenGift;
  Engine::Vector3 mWinPanelInitPos;
  bool mSendBeginPage = false;

  void OnStateEnter(const std::string& param) override;
  void OnStateExit(const std::string& param) override;

  void OnNextBtn();
  void OnRestartBtn();
  void OnMainMenuBtn();
  void OnClickShakePhonePanel();
  void OnClickWatchVideoGetBonusBtn();
  void OnShakePhone(const std::any& param);
  void PlayCloseWinPanelAnimation(float animTime);

  // Which full-screen advertisement a won level shows.
  enum class EAdAfterWin { None, Interstitial, RewardedVideo };
  static EAdAfterWin AdScheduleFor(uint16_t levelID);
  // The star objects shown for a play's stars, in the order of showing.
  static std::vector<int> StarIndicesFor(int stars);

  bool IsAutoNextRunning() const { return mAutoNextRunning; }

 protected:
  void OnShown() override;
  void OnHidden() override;

 private:
  Engine::Routine WinSequence();
  Engine::Routine AutoNextLevel();
  void StartAutoNextLevel();
  void Offer(Engine::Object* panel);
  void ShowSecondsLeft(float progress);
  bool PlayWasBest() const;
  void CloseThen(std::function<void()> action);
  bool mClosing = false;
  bool mAutoNextRunning = false;
  // The glow of the middle star, which goes with it when the crown comes.
  Engine::Ref<Engine::Object> mMiddleStarGlow;
  Engine::RoutineHandle mAutoNext;
};
