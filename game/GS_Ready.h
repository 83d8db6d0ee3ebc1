#pragma once

#include "game/LogicStateBase.h"

namespace Engine {
class Object;
class Text;
}  // namespace Engine

// The game scene's startup state: shows which level this is and hands over
// to the state "Game" after half a second.
class GS_Ready : public LogicStateBase {
 public:
  static constexpr float kReadySeconds = 0.5f;

  // Set in the scene.
  Engine::Object* m_ReadyUI = nullptr;
  Engine::Text* m_LevelText = nullptr;
  Engine::Text* m_CurMovesText = nullptr;

  void OnStateEnter(const std::string& param) override;

 protected:
  void OnShown() override;
  void OnHidden() override;

 private:
  Engine::Routine HandOver();
};
