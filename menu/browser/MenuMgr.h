#pragma once

#include "game/playscreen/LogicStateMachine.h"
#include "game/playscreen/MenuReturn.h"

// Runs the scene "Menu": the title screen (state "Start") and the level
// browser (state "Level"). A game sets mReturnFromGame before it loads the
// menu, so the player comes back to the browser rather than the title.
class MenuMgr : public LogicStateMachine {
 public:
  // The game scene's mark (MenuReturn), seen from the menu.
  static inline bool& mReturnFromGame = MenuReturn::sReturnFromGame;

  // Escape belongs to what lies over the menu first: it closes a full-screen
  // demo advertisement, cancels the demo store's question, closes the shop, and is ignored while a gift panel is
  // open. True when one of them took the key.
  static bool EscapeTakenByOverlay();

 protected:
  void OnStart() override;
  void OnShown() override;
  void OnHidden() override;
};
