#pragma once

#include <vector>

#include "game/playscreen/LogicStateBase.h"

namespace Engine {
class Object;
class Text;
}  // namespace Engine

// The game scene's startup state: shows which level this is, its stored
// stars and crown and the move counter, points at the way the red block must
// go, shows the help panel on an early level, and after half a second hands
// over to the state "Game".
class GS_Ready : public LogicStateBase {
 public:
  static constexpr float kReadySeconds = 0.5f;
  // The level that teaches the game with its help panel while it has no stars.
  static constexpr uint16_t kHelpLevelID = 5;
  static constexpr float kPointerDelay = 1.0f;
  static constexpr float kPointerSeconds = 1.0f;
  static constexpr float kPointerDistance = 8.0f;

  // Set in the scene.
  Engine::Object* m_ReadyUI = nullptr;
  Engine::Text* m_LevelText = nullptr;
  Engine::Text* m_CurMovesText = nullptr;
  std::vector<Engine::Object*> m_Stars;
  Engine::Object* m_Crown = nullptr;
  Engine::Object* m_MiddleStarBg = nullptr;
  Engine::Object* m_PauseUI = nullptr;
  Engine::Object* m_HelpUI = nullptr;
  Engine::Object* m_RedblockMoveTip = nullptr;

  void OnStateEnter(const std::string& param) override;

 protected:
  void OnShown() override;
  void OnHidden() override;

 private:
  void ShowStoredResult(int stars, bool best);
  void PointAtRedBlock();
  Engine::Routine HandOver();
  bool mShownBefore = false;
};
