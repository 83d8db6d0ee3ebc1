#pragma once

#include "game/LogicStateBase.h"

namespace Engine {
class Object;
}

// The state "Result", entered after the red block has left the board: shows
// the win screen while it is current.
class GS_Result : public LogicStateBase {
 public:
  // Set in the scene.
  Engine::Object* m_WinUI = nullptr;

 protected:
  void OnShown() override;
  void OnHidden() override;
};
