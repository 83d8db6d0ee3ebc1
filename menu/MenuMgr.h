#pragma once

#include "game/LogicStateMachine.h"

// Runs the scene "Menu": the title screen (state "Start") and the level
// browser (state "Level"). A game sets mReturnFromGame before it loads the
// menu, so the player comes back to the browser rather than the title.
class MenuMgr : public LogicStateMachine {
 public:
  static bool mReturnFromGame;

 protected:
  void OnStart() override;
  void OnShown() override;
  void OnHidden() override;
};
