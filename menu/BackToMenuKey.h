#pragma once

#include "engine/core/Component.h"

// Escape in the game scene goes back one screen: to the level browser, where
// the player came from. A press that only lets go of a block held from the
// keyboard stays in the game.
class BackToMenuKey : public Engine::Component {
 public:
  // Adds it to the game scene being built.
  static void AddToScene();

 protected:
  void OnUpdate() override;
  void OnAfterUpdate() override;

 private:
  bool mBlockWasPicked = false;
};
