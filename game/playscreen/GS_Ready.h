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
  // Set once the square block's lesson was shown.
  static constexpr const char* kSquareHelpShownKey = "SquareHelpShown";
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
  // The help panel's two lessons: the game itself, and the square block
  // when the player first meets one.
  Engine::Object* m_HelpBasics = nullptr;
  Engine::Object* m_HelpSquares = nullptr;
  Engine::Object* m_RedblockMoveTip = nullptr;

  void OnStateEnter(const std::string& param) override;

 protected:
  void OnShown() override;
  void OnHidden() override;

 private:
  void ShowStoredResult(int stars, bool best);
  // The lesson this board calls for, or none.
  Engine::Object* ChooseHelp() const;
  void ShowHelp();
  void PointAtRedBlock();
  Engine::Routine HandOver();
  bool mShownBefore = false;
};
